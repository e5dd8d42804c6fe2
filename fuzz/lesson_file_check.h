#pragma once
// What the lesson file fuzzer does with one input, shared with the replay
// test that runs it over the lesson corpus in every build: the bytes are read
// as a lesson; one that reads writes back to bytes that read to the same
// lesson and write the same again, and the fixture experiments and its own
// are graded against it, each with one mark per task.

#include <string_view>

namespace amp::fuzz {

// False when a lesson read does not write back and read again the same, or
// a grading gives the wrong number of marks; crashes and hangs show
// themselves.
bool check_lesson_file_input(std::string_view bytes);

}  // namespace amp::fuzz
