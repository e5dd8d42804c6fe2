#pragma once
// What assistive technology reads for the controls that show no caption of
// their own: a name (what the control is or does), for canvases also a
// description, or the label beside a field whose caption names it.

#include <span>
#include <string_view>

#include "model/ui_text.h"

class QAbstractButton;
class QAbstractItemView;
class QAccessibleEvent;
class QComboBox;
class QString;
class QWidget;

namespace amp {

struct AccessibleText {
  std::string_view control;        // object name: every control of that name in the window
  std::string_view name;           // empty: named by the caption of `caption_label`
  std::string_view caption_label;  // a label beside it whose caption, as it changes, names it
  std::string_view description;    // what a canvas shows and how it is used
};

// Gives the window's controls the rows' names, descriptions and caption labels.
void describe_controls(QWidget* window, std::span<const AccessibleText> rows);

// Puts the program's accessible interfaces before Qt's, where Qt's would
// read wrongly: the application's name, buttons read as push buttons,
// every line edit and its focus (accessible_line_edit.h) and every list of
// choices that takes no typing (accessible_combo_box.h); and the filter of
// what is told (told_events.h) in front of whatever handles Qt's
// accessibility updates then. Once the application exists, before its
// first window is shown.
void install_accessible_interfaces();

// A screen reader reads a window's description each time the window comes
// back from a dialog. The description of `window` is told as it first shows;
// from its first deactivation until the next key or click in it, it is away,
// so that coming back does not repeat it and a later question gets it.
void keep_description_from_repeating(QWidget* window);

// Assistive technology reads the application by `name` (the name its
// desktop entry lists), not by the application name that the settings and the
// cache folder are kept under.
void name_application_for_assistive_technology(std::string_view name);

// The button reads as a push button, though checkable: the check shows the
// tool the mouse places with, while a key on the button does its one action.
// Call it before the button is first shown.
void read_as_push_button(QAbstractButton* button);

// Tells assistive technology of a change the program made (a focus moved
// among drawn items, a reading, a new hint). Events go to Qt's
// accessibility, which hands them to the desktop's bridge while a screen
// reader listens, unless a sink is installed: then to the sink, whether or
// not one listens (what a test or a log of the events installs).
void tell_assistive_technology(QAccessibleEvent& event);
using AccessibleEventSink = void (*)(QAccessibleEvent*);

// Tells assistive technology a sentence that no control shows (what an input
// did, what a key asked for) once, wherever the focus is. Qt 6.8 has an
// announcement for it. Before, Qt's Linux bridge forwards no announcement,
// and sends a changed name or description in a form that Orca cannot read:
// a notification of `window`'s, out of sight, appears with the sentence,
// which a screen reader speaks as it appears.
void announce_to_assistive_technology(QWidget* window, const QString& text);
// A combo box's new choice, made by keys, is told as a sentence while the
// box has the focus: Qt's Linux bridge sends it as a changed name, which
// Orca cannot read.
void tell_choices(QComboBox* box);
// A list tells the row it stands on as the focus comes to it: Qt makes the
// first row current before it tells the view's own focus, and a screen
// reader heard no row. A view with rows and none current stands on the
// first. (Qt tells the row only while a screen reader listens.)
void tell_current_row_on_focus(QAbstractItemView* view);
// Returns the sink it replaces (null: Qt's accessibility).
AccessibleEventSink install_accessible_event_sink(AccessibleEventSink sink);

// The two buttons of a spinner.
inline constexpr std::string_view kStepUpName = AMP_TEXT("Accessible", "增大");
inline constexpr std::string_view kStepDownName = AMP_TEXT("Accessible", "减小");

}  // namespace amp
