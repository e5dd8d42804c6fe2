#pragma once
// An export from the command line, with no window: the file is read (an
// experiment computed) and the experiment area or its simplified diagram
// written as a picture file.

#include "app/export_arguments.h"
#include "model/services.h"
#include "platform/app_state.h"

namespace amp {

// Writes the picture the request asks for; 0 when it was written, 1 when not
// (every reason told through the services' message boxes: the arguments, the
// file that cannot be read, the diagram's refusal, the file that cannot be
// written). A failed write leaves no file behind.
int run_command_line_export(const ExportRequest& request, AppState& state, Services& services);

}  // namespace amp
