/*
 * Supplies the English help page as one constant block of HTML, with no function and no work at
 * run time beyond reading it. The header included here matters to the definition: its extern
 * declaration gives the constant external linkage, whereas a const at namespace scope would
 * otherwise be local to this source and other sources could not link to it. The page is
 * self-contained, with its styles inline and no images, scripts or outside style sheets, so a
 * single written file is enough to show it. Its sections carry no anchors or cross-links, so one
 * can be moved without breaking a reference.
 */
#include "assets/help_document.h"

namespace amp {

// The initialiser is a constant expression, so the view is ready before any dynamic initialisation
// and can be read from other static objects' constructors. It points into a literal with static
// storage and never dangles. Inside the literal everything is page text: quotes need no escape,
// but a literal ampersand or less-than sign must be written as an HTML entity. Button names, menu
// titles, key combinations and limits such as the 50 % to 300 % zoom are plain prose tied to
// nothing in the program, so a change to one of them has to be repeated here by hand.
const std::string_view kEnglishHelpPage = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Ampelune Help</title>
<style>
body { font-family: "Segoe UI", "DejaVu Sans", sans-serif; margin: 2em auto; max-width: 50em; line-height: 1.6; }
h1 { font-size: 1.6em; } h2 { font-size: 1.25em; margin-top: 1.6em; border-bottom: 1px solid #ccc; }
td, th { border: 1px solid #ccc; padding: 0.2em 0.6em; } table { border-collapse: collapse; }
</style>
</head>
<body>
<h1>Ampelune Help</h1>
<p>Ampelune is a laboratory for direct-current circuits: take batteries, switches, lamps, resistors, rheostats, meters and other parts from the parts box, put them on the experiment area and wire their terminals together. The program computes the circuit at once: lamps light, meter needles move, motors turn, bells ring, and the hint box tells in words what the circuit is doing.</p>

<h2>Tools and parts</h2>
<ul>
<li>At the top of the window's left side is the tool box, with three tools: “Select”, “Delete” and “Wire”. Below it is the parts box, one button for each kind of part.</li>
<li>When the parts box cannot hold every part, a page tab appears to the right of the words “Parts”, above the part buttons: click it to turn to the other page, and click it again to turn back.</li>
</ul>

<h2>Placing and moving parts</h2>
<ul>
<li>To place a part: if its button is not down, click the button first; once it is down, click in the experiment area to place the part where you clicked.</li>
<li>To stop placing: right-click the experiment area; this also switches to the Select tool.</li>
<li>To move a part: drag it with the Select tool to where it should go; the wires joined to it move with it.</li>
<li>Press and drag on an empty place of the experiment area with the Select tool to move the whole experiment. Notes and arrows are dragged with the Select tool as well.</li>
</ul>

<h2>Wiring</h2>
<ul>
<li>Choose the “Wire” tool, press the mouse button on a terminal, move the mouse to draw the wire's course, then press on another terminal: the wire joins the two terminals.</li>
<li>A second press on an empty place leaves a wire with one end free; a wire whose end is too close to its start is not drawn.</li>
<li>Right-click while drawing a wire to cancel it.</li>
<li>With the Select tool, click a wire first, then hold one of its ends and drag it: this takes it off its terminal, or fastens a free end to a terminal. Drag a bend of the wire to change the wire's course.</li>
</ul>

<h2>Deleting</h2>
<ul>
<li>Click a part, a wire, a note or an arrow with the “Delete” tool to delete it; deleting a part deletes the wires joined to it too.</li>
<li>Double-click an empty place of the experiment area with the “Delete” tool to delete all wires, notes and arrows at once; the parts stay.</li>
</ul>

<h2>Quick actions on parts (Select tool)</h2>
<ul>
<li>Double-click a switch to close or open it; double-click the left or the right half of a two-way switch to throw its blade to that side.</li>
<li>Double-click a lamp to burn it out, and again to mend it; double-click a resistor to break it, and again to mend it.</li>
<li>Right-click a lamp or a resistor to short it, and right-click again to remove the short.</li>
<li>Double-click a source that is not wired to change it to the next kind of source.</li>
<li>Drag a rheostat's slider to change the resistance in the circuit.</li>
<li>Right-click a heating flask to show or hide its enlarged thermometer; double-click the resistance marked on the flask to change it.</li>
</ul>

<h2>Meters and the multimeter</h2>
<ul>
<li>Right-click an ammeter, a voltmeter or a galvanometer to open its enlarged meter window; at most two are open at a time.</li>
<li>Double-click an ammeter or a voltmeter that is not wired to switch it between one range and two ranges; the meter is zeroed after the switch.</li>
<li>When “Meter Zeroing” in the “File” menu is set to “Zero Meters by Hand”, click the left or the right half of the zero screw in the enlarged meter window to turn it.</li>
<li>Right-click the multimeter to open the multimeter window; in it, click one side of the selector switch, the ohms zero knob or the zero screw to turn it.</li>
<li>Click a probe of the multimeter with the Select tool to pick it up, then click a terminal or a wire's free end to put the probe there.</li>
<li>Right-click a resistance box to open its settings panel; drag along a knob on the panel to change the resistance. Right-click again to close the panel.</li>
</ul>

<h2>Values and colours</h2>
<ul>
<li>With a part selected, click a line such as voltage or resistance in the settings panel on the right to change the value in a dialog.</li>
<li>While the “Wire”, “Note” or “Arrow” tool is down, click the colour bar at the bottom right to choose their colour; at other times a click on the colour bar picks up a paintbrush: click a wire, a note or an arrow with the brush to change its colour. Right-click the experiment area to put the brush down.</li>
</ul>

<h2>Notes and arrows</h2>
<ul>
<li>Click the “Note” button, click in the experiment area and type the text; click elsewhere in the experiment area to finish.</li>
<li>Click the “Arrow” button, press the mouse button in the experiment area and drag; release it to draw the arrow. The arrow's type, head length and shaft width are set beforehand in the arrow settings panel.</li>
</ul>

<h2>Circuit drawing board</h2>
<ul>
<li>Click a symbol button on the left of the drawing board, then click on the grid to place the symbol; right-click the drawing board to switch to the Select tool.</li>
<li>Choose the “Wire” tool, click a symbol's terminal or an existing wire, click each grid point where the wire turns, and finish by clicking another terminal or wire; a right-click ends the wire at the point last clicked.</li>
<li>Click a symbol with the Select tool to flip or rotate it in the panel on the right; drag a symbol to move it; press and drag on an empty place to move the whole drawing.</li>
<li>Double-click a switch symbol to close or open it; double-click one half of a two-way switch symbol to throw the blade to that half.</li>
<li>Double-click the “√” grid icon to hide or show the grid.</li>
<li>Double-click an empty place with the “Delete” tool to delete all wires, notes and arrows.</li>
<li>“Close” on the drawing board's tool bar, or “Close” (Ctrl+Q) in the drawing board's “File” menu, closes the drawing board; the experiment area stays as it is.</li>
</ul>

<h2>Tool bar</h2>
<table>
<tr><th>Button</th><th>What it does</th></tr>
<tr><td>New</td><td>Clears the experiment area to start a new experiment</td></tr>
<tr><td>Open</td><td>Opens an experiment file (*.aie)</td></tr>
<tr><td>Save</td><td>Saves the current experiment</td></tr>
<tr><td>Picture</td><td>Saves the experiment area as a picture (BMP, JPG, PNG, SVG or PDF)</td></tr>
<tr><td>Diagram</td><td>Draws the simplified circuit diagram of the current experiment</td></tr>
<tr><td>Drawing Board</td><td>Opens the circuit drawing board, to draw circuit diagrams with symbols (*.aip)</td></tr>
<tr><td>Help</td><td>Opens this help</td></tr>
<tr><td>Quit</td><td>Closes the circuit drawing board; while the drawing board is not open, quits the program, as “Quit” in the “File” menu does</td></tr>
<tr><td>Undo</td><td>Undoes the last action in the experiment area (Ctrl+Z)</td></tr>
<tr><td>Redo</td><td>Redoes the action just undone (Ctrl+Y or Ctrl+Shift+Z)</td></tr>
<tr><td>Print</td><td>Prints the experiment's picture (Ctrl+P)</td></tr>
</table>

<h2>Keyboard</h2>
<p>The experiment area can also be worked with the keyboard alone. Press Tab to enter the experiment area: a blue frame surrounds the part, note, arrow or wire that has the focus (it is shown on the screen only, never saved, printed or exported). A screen reader reads each part's name, its state, a meter's reading and how the part is wired. The menu “Help” → “Keyboard” (or “?” in the experiment area) lists every key.</p>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<!-- key rows -->
</table>
<p>The wiring dialog first lists this part's terminals (such as “Lamp 1 left terminal”); after Enter, choose the other end among the other parts' terminals, where typing a part's name finds it quickly, and press Enter again: the wire is laid, exactly as a wire drawn with the mouse. Arrow key presses in a row count as one step, undone at once. A lesson's locks hold for the keyboard as well.</p>

<h2>Undo and redo</h2>
<ul>
<li>Click “Undo” on the tool bar (Ctrl+Z) to undo the last action in the experiment area, and “Redo” (Ctrl+Y or Ctrl+Shift+Z) to redo the action just undone; while the mouse rests on the button, its tip tells which step will be undone or redone.</li>
<li>The drawing board's tool bar has its own “Undo” and “Redo”, which act on the drawing only.</li>
<li>After starting a new experiment, or opening a file or an example experiment, earlier actions can no longer be undone.</li>
</ul>

<h2>Printing and picture formats</h2>
<ul>
<li>Click “Print” on the tool bar (Ctrl+P) to print the experiment's picture: a print preview comes first, the picture is scaled to one sheet of paper, and the footer holds the file name and the date. The “Print” button of the simplified diagram window prints the diagram.</li>
<li>When saving a picture of the experiment, of the drawing or of the diagram, the file's extension chooses the format: .bmp, .jpg and .png are bitmaps, .svg is vector graphics, .pdf is a PDF document; vector graphics and PDF keep lines and text sharp when enlarged.</li>
</ul>

<h2>Zoom and full screen</h2>
<ul>
<li>The experiment area, the drawing board and the diagram window each zoom on their own from 50 % to 300 %: with the zoom box on the window's tool bar (“Fit” makes the whole picture fit the window, and says so when even 50 % cannot show all of it), with Ctrl+= to zoom in, Ctrl+- to zoom out and Ctrl+0 for 100 %, or with Ctrl held while turning the mouse wheel, about the place the mouse points at. The scroll bars bring in what lies beyond the window. Pictures saved, exported or printed are always drawn at 100 %.</li>
<li>F11 shows the main window full screen, and pressed again brings it back; the diagram window, the drawing board and the meter windows still stay in front of the main window.</li>
</ul>

<h2>Current animation</h2>
<p>Choose “Conventional Current” or “Electron Flow” under “Current Animation” in the “File” menu, and small dots move along the wires, through the parts and along the multimeter's probes, the way the current flows or the way the electrons move. Their speed follows the current: the same current always moves them as fast, three times the current three times as fast (up to a limit), and a very small current still creeps along; in a short circuit they all race. On an experiment so large that the screen cannot keep up, the dots move more slowly, but never seem to run backwards. “Off” (the default) shows the still picture. The dots are shown on the screen only, never saved, printed or exported.</p>

<h2>Display settings</h2>
<p>The “File” menu holds “Burnt-Out Lamp”, “Wire Thickness”, “Part Labels”, “Rheostat Marks”, “Meter Zeroing”, “Short-Circuit Warning” and “Meter Readings”. With “Four Significant Figures” under “Meter Readings” the hint box gives readings to four significant figures, and what the arithmetic's rounding leaves of nothing reads 0; “Show All Digits” (the default) writes every digit the computation gives. The settings are kept and still hold at the next start.</p>
<p>“Language” in the “File” menu chooses Chinese or English for the program from its next start; <code>--lang en</code> or <code>--lang zh</code> on the command line chooses the language for one run only.</p>

<h2>Solving complex circuits</h2>
<p>A circuit that series, parallel and bridge simplification cannot reduce is handled as “Solving Complex Circuits” in the “File” menu says: with “Solve by Node Voltages” (the default) it is computed as usual and the hint box notes that it was solved by the node-voltage method; with “Simplification Only” such a circuit is not computed, and the hint box says the circuit is beyond what the program can solve.</p>

<h2>Example experiments</h2>
<ul>
<li>“Example Experiments” in the “File” menu lists the experiments that come with the program; click a title to open it. Each example carries a note saying what to do and what to watch.</li>
<li>An example opens as a new, untitled experiment: saving asks for a file name, and the example's own file is never written over.</li>
</ul>

<h2>Lessons</h2>
<ul>
<li>A lesson file (*.ail) holds an experiment the teacher has prepared, what the pupils may not do (the locks) and a few tasks. “Lessons” in the “File” menu lists, below its commands, the lessons that come with the program; click a title to open it. Each carries a note saying what to do. A lesson file from the teacher opens with “Open Lesson…”, with a double click in the file manager, or named on the command line.</li>
<li>In “Lessons” in the “File” menu: “New Lesson…” opens the lesson editor over the current experiment, where you fill in a title, tick what the pupils may not do and add tasks (choose a check, then the parts and the range of readings or the number; the task's text can be changed); “Save Lesson…” saves it together with the experiment now in the experiment area as a lesson file; “Open Lesson…” (or “Open” with an *.ail file chosen) opens a lesson; “Close Lesson” takes away the locks and the task list, and the experiment stays as it is.</li>
<li>The checks: “Meter reading in a range”: the meter is in the source's circuit and the reading its dial shows lies in the range given; a reading past the end of the scale (the needle against its stop) or with the meter wired the wrong way round does not count, and the editor accepts only ranges the meter can show. “Lamp lit”: the lamp glows; “Lamp not lit”: the lamp is dark but not burnt out (a shorted lamp counts); “Lamp burnt out”: the lamp has burnt out. “Switch closed”, “Switch open”: the switch's state. “Motor turning”: the motor turns; “Motor turning clockwise”, “Motor turning anticlockwise”: it turns with the current entering by its “∧” or by its “∨”. “Bell ringing”: the bell rings. “Two parts in series”: both parts are in the source's circuit and the wires join them one after the other in a chain whose joining points lead to no other part (voltmeters and the multimeter do not count; a switch counts open or closed). “Two parts in parallel”: both parts are in the source's circuit, their ends joined to the same two points. “Minimum count of one kind of part”: the source's circuit (parts with both terminals wired and leading to the source) holds at least that many parts of the kind, and the number is at least 1. A task that checks several parts (both lamps lit, say) is done when each of them meets it.</li>
<li>The locks can be: no adding or deleting parts, no changing wires, no moving parts, no changing values. A locked action does nothing, and the hint box says why; switches, rheostat sliders, knobs, the multimeter's selector switch, the meter windows and the hint box can always be used.</li>
<li>Once a lesson is open, the task list “Lesson Tasks” shows its tasks; whenever an action changes the experiment, the tasks are checked again, the “✗” before a task that is done turns into “✓”, and a message tells when all are done.</li>
<li>A lesson's experiment opens as a new, untitled experiment; the pupil saves the finished experiment as an experiment file of their own (*.aie). Starting a new experiment, or opening an experiment file or an example experiment, ends the lesson; opening another lesson replaces it.</li>
<li>With a lesson open, printing the experiment's picture or the simplified diagram prints a worksheet: the lesson's title, a line for the pupil's name (“Name:”) and the tasks, each after a box to tick, stand above it, and the footer holds the file name, or the lesson's title while the experiment is unsaved.</li>
</ul>
<p>Marking a whole class from the command line:</p>
<ul>
<li><code>ampelune --grade lesson.ail pupil1.aie pupil2.aie</code>: computes each experiment file, checks it against each of the lesson's tasks and writes a CSV table (UTF-8) on standard output: the header is “File”, the tasks and “Done”, with one row per file, 1 for a task met and 0 for a task not met. A file that cannot be read has the reason in the first task's column, and the program then returns 1; otherwise it returns 0. A lesson with a task naming a part its experiment lacks marks nothing: the program says why and returns 1.</li>
<li>Marking checks only the last state of each file as saved: whether the computed circuit meets each task. It cannot tell how the experiment was made: an experiment made under another lesson, or changed after the lesson was closed or the locks taken away elsewhere, is marked as done all the same, as long as it meets the tasks in the end.</li>
</ul>

<h2>Files</h2>
<ul>
<li>Experiment files (*.aie) and drawing files (*.aip) are saved enciphered. For a file that was opened or saved before, “Save” (Ctrl+S) writes straight back to it; “Save As…” (Ctrl+Shift+S) asks for another name, its dialog starting in the folder last used with the current file name filled in. Typing only the file name is enough, the extension is added; when a file of that name exists, you are asked first whether to replace it.</li>
<li>When starting a new experiment, opening an experiment file, opening an example experiment or quitting the program, you are asked whether to save an experiment changed since it was last saved; “Cancel” leaves the experiment as it is, and the program does not quit.</li>
<li>When starting a new drawing, opening a drawing file, closing the drawing board or quitting the program, you are asked the same about a drawing changed since it was last saved; “Cancel” leaves the drawing board as it is.</li>
<li>Opening a damaged file says so, and the experiment area and the drawing board stay as they were.</li>
<li>An experiment file (*.aie), a drawing file (*.aip) or a lesson file (*.ail) named on the command line opens when the program starts; once the program is installed, a double click on such a file in the file manager opens it in the program too.</li>
</ul>

<h2>Pictures from the command line</h2>
<p>Without opening a window, the program draws a file straight into a picture, in the format the output file's extension names (.bmp, .png, .jpg, .svg or .pdf):</p>
<ul>
<li><code>ampelune --export-picture experiment.aie picture.png</code>: saves the experiment's picture as drawn after the computation.</li>
<li><code>ampelune --export-diagram experiment.aie diagram.svg</code>: saves the simplified circuit diagram of an experiment or a drawing file (*.aip); with <code>--source-right</code> at the end, the source is drawn on the right.</li>
<li>The program returns 0 when the picture was saved, otherwise 1 with the reason, and leaves no partial file behind.</li>
</ul>
</body>
</html>
)html";

}  // namespace amp
