/*
 * Checks the periodic animation step by calling advance_animation on small hand-built states and
 * looking at the changed records, the returned flags and the sounds the fake services recorded.
 * The state carries all progress from one call to the next, such as a motor's tick count, the
 * bell's playing flag and the pending drawing board. The number of calls and the changes between
 * them are therefore part of what each test checks.
 */
#include "view/instruments/animation_tick.h"

#include <gtest/gtest.h>

#include "model/part_identity.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::FakeServices;

const std::string kBell = "RIFF-bell";

// The name always ends in 1, so two parts of one type in a test share a name.
ComponentRecord part(const std::string& type_key, int word4) {
  ComponentRecord record;
  record.name = type_key + "1";
  record.type_key = type_key;
  identify_part(record);
  record.word4 = word4;
  return record;
}

// The speed is the number of ticks per frame step, so a larger number turns more slowly and 0
// stands still. word8 holds the ticks counted since the last step.
ComponentRecord motor(int speed, int direction, int frame, double count = 0.0) {
  ComponentRecord record = part("电动机", speed);
  record.word5 = direction;
  record.word19 = frame;
  record.word8 = count;
  return record;
}

TEST(AnimationTick, FlaskHeatsByItsPowerEveryTick) {
  AppState state;
  ComponentRecord flask = part("电热烧瓶", 1);
  flask.resistance = 5.0;
  flask.current = 2.0;
  flask.word16 = 20.0;
  state.experiment_components.push_back(flask);
  state.experiment_components.push_back(part("电热烧瓶", 0));
  FakeServices services;
  EXPECT_TRUE(advance_animation(state, services, kBell).redraw);
  // 5 × 2² is 20, times 0.1 and divided by 105 gives about 0.019 added to the 20 it started with.
  // The second flask has word4 at 0 and stays at 0.
  EXPECT_DOUBLE_EQ(state.experiment_components.at(1).word16, 5.0 * 2.0 * 2.0 * 0.1 / 105 + 20.0);
  EXPECT_EQ(state.experiment_components.at(2).word16, 0.0);
}

TEST(AnimationTick, MotorsStepTheirFramesAtTheirSpeed) {
  struct Case {
    ComponentRecord motor;
    int ticks;
    int frame_after;
  };
  // Frames run in a ring from 14 to 17: direction 1 counts up and goes from 17 to 14, direction 2
  // counts down and goes from 14 to 17. The leftover count of 5 exceeds its speed of 1, so a test
  // for equality alone would never step.
  for (const Case& c :
       {Case{motor(3, 1, 17), 3, 14}, Case{motor(3, 2, 14), 3, 17}, Case{motor(6, 1, 15), 6, 16},
        Case{motor(1, 1, 15, 5.0), 1, 16},  // a count left from a slower speed
        Case{motor(1, 1, 3), 1, 14}}) {     // a frame outside 14..17 starts over
    AppState state;
    state.experiment_components.push_back(c.motor);
    FakeServices services;
    // Runs one tick fewer than the step needs: at speed 3, two quiet ticks come before the third
    // moves the frame.
    for (int i = 1; i < c.ticks; ++i) {
      EXPECT_FALSE(advance_animation(state, services, kBell).redraw);
      EXPECT_EQ(state.experiment_components.at(1).word19, c.motor.word19);
    }
    EXPECT_TRUE(advance_animation(state, services, kBell).redraw);
    EXPECT_EQ(state.experiment_components.at(1).word19, c.frame_after);
    EXPECT_EQ(state.experiment_components.at(1).word8, 0.0);
  }
  AppState stopped;
  stopped.experiment_components.push_back(motor(0, 1, 15));
  FakeServices services;
  EXPECT_FALSE(advance_animation(stopped, services, kBell).redraw);
  EXPECT_EQ(stopped.experiment_components.at(1).word8, 0.0);
}

TEST(AnimationTick, OneLoopedSoundWhileAnyBellRings) {
  AppState state;
  state.experiment_components.push_back(part("电铃", 1));
  state.experiment_components.push_back(part("电铃", 1));
  FakeServices services;
  EXPECT_FALSE(advance_animation(state, services, kBell).redraw);  // a bell alone redraws nothing
  advance_animation(state, services, kBell);
  ASSERT_EQ(services.played_sounds.size(), 1u);
  EXPECT_EQ(services.played_sounds[0], kBell);
  EXPECT_EQ(state.bell_sound_playing, 1);
  // Silencing one bell must not stop the sound the other still needs. Only the tick after the
  // second falls silent stops it, and the extra tick proves that the stop is sent once.
  state.experiment_components.at(1).word4 = 0;
  advance_animation(state, services, kBell);
  EXPECT_EQ(services.sound_stops, 0);
  state.experiment_components.at(2).word4 = 0;
  advance_animation(state, services, kBell);
  advance_animation(state, services, kBell);
  EXPECT_EQ(services.sound_stops, 1);
  EXPECT_EQ(state.bell_sound_playing, 0);
}

TEST(AnimationTick, BusyComputationSkipsTheTick) {
  AppState state;
  // At speed 1 this motor would step on the first tick, so an unchanged frame shows that the whole
  // tick was skipped.
  state.experiment_components.push_back(motor(1, 1, 15));
  state.experiment_components.push_back(part("电铃", 1));
  state.compute_busy = 1;
  FakeServices services;
  EXPECT_FALSE(advance_animation(state, services, kBell).redraw);
  EXPECT_EQ(state.experiment_components.at(1).word19, 15);
  EXPECT_TRUE(services.played_sounds.empty());
}

TEST(AnimationTick, StartWithADrawingRaisesTheBoardOnTheSecondTick) {
  AppState state;
  state.experiment_components.push_back(motor(1, 1, 15));
  state.raise_drawboard_pending = 1;
  FakeServices services;
  EXPECT_FALSE(advance_animation(state, services, kBell).raise_drawboard);
  const TickResult second = advance_animation(state, services, kBell);
  EXPECT_TRUE(second.raise_drawboard);
  EXPECT_FALSE(second.redraw);
  // Still 15 after two ticks at speed 1: neither the waiting tick nor the raising one animates.
  // The third tick moves the motor again.
  EXPECT_EQ(state.experiment_components.at(1).word19, 15);
  EXPECT_EQ(state.raise_drawboard_pending, 0);
  EXPECT_TRUE(advance_animation(state, services, kBell).redraw);
}

}  // namespace
}  // namespace amp
