<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>当前版本：V5.6</source>
        <translation>Version 5.6</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>直流电路实验模拟</source>
        <translation>DC Circuit Lab</translation>
    </message>
    <message>
        <source>实验区</source>
        <translation>Experiment area</translation>
    </message>
    <message>
        <source>从元件箱取出元件放到这里，用导线连接接线柱；电灯发光、电表指针偏转，电路的状态显示在下方的提示栏</source>
        <translation>Take parts from the parts box and put them here, then connect their terminals with wires; lamps light, meter needles move, and the state of the circuit is shown in the hint box below</translation>
    </message>
    <message>
        <source>实验区（后台）</source>
        <translation>Experiment area (background)</translation>
    </message>
    <message>
        <source>实验区的后台画面，不显示</source>
        <translation>The experiment area drawn in the background; not shown</translation>
    </message>
    <message>
        <source>箭头样式</source>
        <translation>Arrow style</translation>
    </message>
    <message>
        <source>按当前设置画出的箭头</source>
        <translation>An arrow drawn with the current settings</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>注释文字</source>
        <translation>Note text</translation>
    </message>
    <message>
        <source>实验区键盘焦点</source>
        <translation>Experiment area keyboard focus</translation>
    </message>
    <message>
        <source>设置面板</source>
        <translation>Settings panel</translation>
    </message>
    <message>
        <source>箭类型</source>
        <translation>Arrow type</translation>
    </message>
    <message>
        <source>箭刃长</source>
        <translation>Head length</translation>
    </message>
    <message>
        <source>箭柄粗</source>
        <translation>Shaft width</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>元件颜色</source>
        <translation>Part colour</translation>
    </message>
    <message>
        <source>单击彩条选取元件颜色</source>
        <translation>Click the colour bar to choose the part colour</translation>
    </message>
    <message>
        <source>注释颜色</source>
        <translation>Note colour</translation>
    </message>
    <message>
        <source>单击彩条选取注释颜色</source>
        <translation>Click the colour bar to choose the note colour</translation>
    </message>
    <message>
        <source>箭头颜色</source>
        <translation>Arrow colour</translation>
    </message>
    <message>
        <source>单击彩条选取箭头颜色</source>
        <translation>Click the colour bar to choose the arrow colour</translation>
    </message>
    <message>
        <source>显示或隐藏参数</source>
        <translation>Show or hide the parameters</translation>
    </message>
    <message>
        <source>元件箱翻页</source>
        <translation>Next page of the parts box</translation>
    </message>
    <message>
        <source>用电路符号画电路图</source>
        <translation>Draw circuit diagrams with circuit symbols</translation>
    </message>
    <message>
        <source>绘图区</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>从符号箱取出电路符号放到网格上，用导线连接；符号的接头与导线重合时自动连接。键盘：P 放置符号，Tab 移到下一个符号，W 连线，? 列出全部按键</source>
        <translation>Take circuit symbols from the symbol box and put them on the grid, then connect them with wires; a symbol&apos;s end joins a wire it touches. Keys: P places a symbol, Tab goes to the next symbol, W draws a wire, ? lists every key</translation>
    </message>
    <message>
        <source>虚线网格显隐</source>
        <translation>Show or hide the dotted grid</translation>
    </message>
    <message>
        <source>双击显示或隐藏虚线网格</source>
        <translation>Double-click to show or hide the dotted grid</translation>
    </message>
    <message>
        <source>符号箱翻页</source>
        <translation>Next page of the symbol box</translation>
    </message>
    <message>
        <source>增大</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>减小</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>电表表盘</source>
        <translation>Meter face</translation>
    </message>
    <message>
        <source>放大的电表：指针指示读数，单击调零螺丝的左右两半可调零</source>
        <translation>The meter, enlarged: the needle shows the reading; click the left or right half of the zero screw to zero it</translation>
    </message>
    <message>
        <source>多用表表盘</source>
        <translation>Multimeter face</translation>
    </message>
    <message>
        <source>放大的多用表：用鼠标转动选择开关、欧姆调零旋钮和调零螺丝，指针指示读数</source>
        <translation>The multimeter, enlarged: turn the selector, the ohms zero knob and the zero screw with the mouse; the needle shows the reading</translation>
    </message>
    <message>
        <source>电阻箱面板</source>
        <translation>Resistance box panel</translation>
    </message>
    <message>
        <source>放大的电阻箱：用鼠标转动五个旋钮设定电阻值</source>
        <translation>The resistance box, enlarged: turn the five knobs with the mouse to set the resistance</translation>
    </message>
    <message>
        <source>符号颜色</source>
        <translation>Symbol colour</translation>
    </message>
    <message>
        <source>单击彩条选取符号颜色</source>
        <translation>Click the colour bar to choose the symbol colour</translation>
    </message>
</context>
<context>
    <name>AreaNames</name>
    <message>
        <source>，</source>
        <extracomment>Between what a part&apos;s name tells: its label, kind, value and state (&quot;L1，电灯，亮&quot;).</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>AreaDescriptions</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>被短路</source>
        <translation>shorted</translation>
    </message>
    <message>
        <source>熄灭</source>
        <translation>off</translation>
    </message>
    <message>
        <source>灯丝发红</source>
        <translation>filament glowing red</translation>
    </message>
    <message>
        <source>微亮</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>lit</translation>
    </message>
    <message>
        <source>耀眼</source>
        <translation>dazzling</translation>
    </message>
    <message>
        <source>已烧坏</source>
        <translation>burnt out</translation>
    </message>
    <message>
        <source>已损坏</source>
        <translation>broken</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>open</translation>
    </message>
    <message>
        <source>闭合</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>断开，刀扳向左侧</source>
        <translation>open, blade to the left</translation>
    </message>
    <message>
        <source>闭合在左侧</source>
        <translation>closed on the left</translation>
    </message>
    <message>
        <source>断开，刀扳向右侧</source>
        <translation>open, blade to the right</translation>
    </message>
    <message>
        <source>闭合在右侧</source>
        <translation>closed on the right</translation>
    </message>
    <message>
        <source>不转</source>
        <translation>not turning</translation>
    </message>
    <message>
        <source>顺时针转动</source>
        <translation>turning clockwise</translation>
    </message>
    <message>
        <source>反时针转动</source>
        <translation>turning anticlockwise</translation>
    </message>
    <message>
        <source>不响</source>
        <translation>silent</translation>
    </message>
    <message>
        <source>在响</source>
        <translation>ringing</translation>
    </message>
    <message>
        <source>截止</source>
        <translation>blocking</translation>
    </message>
    <message>
        <source>导通</source>
        <translation>conducting</translation>
    </message>
    <message>
        <source>未加热</source>
        <translation>not heating</translation>
    </message>
    <message>
        <source>正在加热</source>
        <translation>heating</translation>
    </message>
    <message>
        <source>空端</source>
        <translation>loose end</translation>
    </message>
    <message>
        <source>未连接导线</source>
        <translation>no wires</translation>
    </message>
    <message>
        <source>，</source>
        <extracomment>Between the sentences of a part&apos;s terminals.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>导线</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the items of a list of terminals a terminal is wired to.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1接%2</source>
        <extracomment>A terminal of the part (%1) and the terminals its wires lead to (%2): &quot;左接线柱接开关1右接线柱&quot;.</extracomment>
        <translation>%1 wired to %2</translation>
    </message>
    <message>
        <source>注释：%1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>%1连到%2</source>
        <extracomment>A wire&apos;s two ends: &quot;电灯1左接线柱连到开关1右接线柱&quot;.</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1伏</source>
        <translation>%1 volts</translation>
    </message>
    <message>
        <source>%1欧</source>
        <translation>%1 ohms</translation>
    </message>
    <message>
        <source>%1—%2</source>
        <extracomment>A wire&apos;s two ends, as a confirmation names the wire: &quot;电源正极—S1左接线柱&quot;.</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>。</source>
        <extracomment>Between a confirmation and what the focused item or control says of itself.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>；</source>
        <extracomment>Between the sentences of a confirmation.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>已放置%1</source>
        <translation>Placed %1</translation>
    </message>
    <message>
        <source>已删除%1</source>
        <translation>Deleted %1</translation>
    </message>
    <message>
        <source>已连线：%1</source>
        <translation>Wired: %1</translation>
    </message>
    <message>
        <source>已删除导线：%1</source>
        <translation>Deleted wire: %1</translation>
    </message>
    <message>
        <source>已添加%1</source>
        <translation>Added %1</translation>
    </message>
    <message>
        <source>已移动%1</source>
        <translation>Moved %1</translation>
    </message>
    <message>
        <source>已%1</source>
        <translation>Done: %1</translation>
    </message>
    <message>
        <source>接入电路%1欧</source>
        <translation>%1 ohms in the circuit</translation>
    </message>
    <message>
        <source>触点位置%1%</source>
        <translation>slider at %1 %</translation>
    </message>
    <message>
        <source>欧姆×%1挡</source>
        <translation>ohms ×%1 range</translation>
    </message>
    <message>
        <source>直流电压%1伏挡</source>
        <translation>DC %1 volts range</translation>
    </message>
    <message>
        <source>直流电流%1毫安挡</source>
        <translation>DC %1 milliamps range</translation>
    </message>
    <message>
        <source>OFF挡</source>
        <translation>off</translation>
    </message>
    <message>
        <source>交流电压第%1挡</source>
        <translation>AC voltage range %1</translation>
    </message>
</context>
<context>
    <name>AreaKeys</name>
    <message>
        <source>%1 或 %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1的表笔已抬起</source>
        <translation>%1: probes lifted</translation>
    </message>
    <message>
        <source>%1在这里不起作用：按?列出全部按键</source>
        <translation>%1 does nothing here: press ? for every key</translation>
    </message>
    <message>
        <source>%1是实验区的按键：先按Tab或F6回到实验区</source>
        <translation>%1 is a key of the experiment area: first press Tab or F6 to go back to it</translation>
    </message>
    <message>
        <source>Tab（手绘板）</source>
        <translation>Tab (drawing board)</translation>
    </message>
    <message>
        <source>焦点移到下一个电路符号、导线或接点（先是各个符号，再是导线，最后是接点，各自从上到下、从左到右），最后一个之后回到第一个</source>
        <translation>Moves the focus to the next symbol, wire or junction (the symbols first, then the wires, then the junctions, each top to bottom, left to right); after the last it returns to the first</translation>
    </message>
    <message>
        <source>Shift+Tab（手绘板）</source>
        <translation>Shift+Tab (drawing board)</translation>
    </message>
    <message>
        <source>焦点移到上一个电路符号、导线或接点</source>
        <translation>Moves the focus to the previous symbol, wire or junction</translation>
    </message>
    <message>
        <source>方向键（手绘板）</source>
        <translation>Arrow keys (drawing board)</translation>
    </message>
    <message>
        <source>把焦点所在的电路符号移动一格，连着的导线跟着它；前面有别的符号、导线或已到边上时不动，并说明原因。每按一次是一步，可以撤销</source>
        <translation>Moves the focused symbol by one grid cell, its wires following it; when another symbol, a wire or the edge is in the way it stays and says why. Each press is one step that can be undone</translation>
    </message>
    <message>
        <source>P 或 Insert（手绘板）</source>
        <translation>Key P or Insert (drawing board)</translation>
    </message>
    <message>
        <source>放置电路符号：从列表中选一种（列表从“电源”开始），它放在离焦点所在符号最近、四周空出两格的空处（没有焦点时放在左上角），焦点移到新符号上</source>
        <translation>Places a symbol: choose one from a list (which starts on “Battery”); it goes in the free spot nearest the focused symbol with two clear cells all round (at the top left when none has the focus), and the focus moves to it</translation>
    </message>
    <message>
        <source>] 和 [（手绘板）</source>
        <translation>] and [ (drawing board)</translation>
    </message>
    <message>
        <source>选择下一个或上一个工具（选择、删除、导线、各种电路符号、注释、箭头），提示栏说明它的用法</source>
        <translation>Chooses the next or the previous tool (Select, Delete, Wire, each symbol, Note, Arrow); the hint box tells how to use it</translation>
    </message>
    <message>
        <source>W（手绘板）</source>
        <translation>Key W (drawing board)</translation>
    </message>
    <message>
        <source>连线：从焦点所在符号的一端沿格线连到另一个符号的一端，或连到一条导线上（T形连接，带接点）；最好的路线也跨过导线或压住名称时，从几条路线中选一条</source>
        <translation>Draws a wire along the grid lines from an end of the focused symbol to an end of another symbol, or onto a wire (a T, with its junction dot); when even the best way crosses a wire or runs over a name, you choose among a few ways</translation>
    </message>
    <message>
        <source>R 和 Shift+R（手绘板）</source>
        <translation>R and Shift+R (drawing board)</translation>
    </message>
    <message>
        <source>把焦点所在的电路符号顺时针或逆时针旋转90度</source>
        <translation>Turns the focused symbol 90 degrees clockwise or counterclockwise</translation>
    </message>
    <message>
        <source>H 和 V（手绘板）</source>
        <translation>H and V (drawing board)</translation>
    </message>
    <message>
        <source>把焦点所在的电路符号左右翻转或上下翻转</source>
        <translation>Flips the focused symbol left to right or top to bottom</translation>
    </message>
    <message>
        <source>F2（手绘板）</source>
        <translation>F2 (drawing board)</translation>
    </message>
    <message>
        <source>修改焦点所在电路符号的名称</source>
        <translation>Renames the focused symbol</translation>
    </message>
    <message>
        <source>Delete（手绘板）</source>
        <translation>Delete (drawing board)</translation>
    </message>
    <message>
        <source>删除焦点所在的电路符号或导线</source>
        <translation>Deletes the focused symbol or wire</translation>
    </message>
    <message>
        <source>?（手绘板）</source>
        <translation>? (drawing board)</translation>
    </message>
    <message>
        <source>显示键盘操作说明</source>
        <translation>Shows the keyboard help</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>焦点移到下一个元件、注释、箭头或导线（从上到下、从左到右），最后一个之后离开实验区</source>
        <translation>Moves the focus to the next part, note, arrow or wire (top to bottom, left to right); after the last it leaves the experiment area</translation>
    </message>
    <message>
        <source>Shift+Tab</source>
        <translation>Shift+Tab</translation>
    </message>
    <message>
        <source>焦点移到上一个</source>
        <translation>Moves the focus to the previous one</translation>
    </message>
    <message>
        <source>方向键</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>把焦点所在的元件、注释或箭头移动10像素，导线跟着走，如同拖动</source>
        <translation>Moves the focused part, note or arrow by 10 pixels, its wires following, as dragging does</translation>
    </message>
    <message>
        <source>Shift+方向键</source>
        <translation>Shift+Arrow keys</translation>
    </message>
    <message>
        <source>移动1像素</source>
        <translation>Moves it by 1 pixel</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>相当于用选择工具双击元件：开关闭合或断开，双掷开关扳向左侧，电表换量程，电灯、电阻损坏或复原…</source>
        <translation>Does what a double click with the select tool does: a switch closes or opens, a two-way switch turns to the left, a meter changes range, a lamp or resistor burns out or is mended…</translation>
    </message>
    <message>
        <source>Shift+空格</source>
        <translation>Shift+Space</translation>
    </message>
    <message>
        <source>相当于双击双掷开关的右半侧</source>
        <translation>Does what a double click on the right half of a two-way switch does</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>焦点移到该元件的设置面板；在面板中按 Esc 回到元件</source>
        <translation>Moves the focus to the part&apos;s settings panel; Esc in the panel returns to the part</translation>
    </message>
    <message>
        <source>菜单键 或 Shift+F10</source>
        <translation>Menu key or Shift+F10</translation>
    </message>
    <message>
        <source>打开该元件的操作菜单：右击的作用（打开电表、多用表或电阻箱的窗口，把电灯或电阻短路或复原…）、双击的作用、连线、设置和删除</source>
        <translation>Opens the menu of the part&apos;s actions: what a right click does (opens a meter&apos;s, the multimeter&apos;s or the resistance box&apos;s window, shorts a lamp or resistor or mends it…), what a double click does, wiring, settings and deleting</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除焦点所在的元件（连同它的导线）、导线、注释或箭头</source>
        <translation>Deletes the focused part (with its wires), wire, note or arrow</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>连线：从该元件的一个接线柱连到另一个接线柱（也可用菜单“连线…”）</source>
        <translation>Wire: lays a wire from one of the part&apos;s terminals to another terminal (also the menu &quot;Wire…&quot;)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>表笔：把多用表的红表笔或黑表笔放到一个接线柱上、放到另一支表笔的笔尖上（两表笔短接）或拿开（也可用多用表的菜单“表笔…”）</source>
        <translation>Probes: puts the multimeter&apos;s red or black probe on a terminal or on the other probe&apos;s tip (shorting the probes), or lifts it off (also the multimeter&apos;s menu &quot;Probes…&quot;)</translation>
    </message>
    <message>
        <source>%1没有表笔：P只对多用表起作用</source>
        <translation>%1 has no probes: P works on the multimeter only</translation>
    </message>
    <message>
        <source>Alt+方向键</source>
        <translation>Alt+Arrow keys</translation>
    </message>
    <message>
        <source>焦点沿导线移到该方向上与此元件相连的元件</source>
        <translation>Moves the focus along the wires to the part joined to this one in that direction</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>显示键盘操作说明（也可用菜单“帮助”→“键盘操作”）</source>
        <translation>Shows the keyboard help (also the menu &quot;Help&quot; → &quot;Keyboard&quot;)</translation>
    </message>
    <message>
        <source>Tab（在窗口中）</source>
        <translation>Tab (in the window)</translation>
    </message>
    <message>
        <source>焦点依次经过工具箱、实验区、设置面板和元件箱的按钮</source>
        <translation>Moves the focus in turn through the tool box, the experiment area, the settings panel and the parts box&apos;s buttons</translation>
    </message>
    <message>
        <source>Enter 或 空格（在元件箱的按钮上）</source>
        <translation>Enter or Space (on a parts box button)</translation>
    </message>
    <message>
        <source>把该元件放到焦点所在元件旁的空处（没有焦点时放在视图中央），焦点移到新元件上</source>
        <translation>Places that part in a free spot beside the focused part (in the middle of the view when none has the focus) and focuses the new part</translation>
    </message>
    <message>
        <source>Enter 或 空格（在设置面板的栏目上）</source>
        <translation>Enter or Space (on a settings panel field)</translation>
    </message>
    <message>
        <source>打开该栏目的修改对话框，如同单击它</source>
        <translation>Opens the field&apos;s dialog, as clicking it does</translation>
    </message>
    <message>
        <source>Esc（在设置面板中）</source>
        <translation>Esc (in the settings panel)</translation>
    </message>
    <message>
        <source>回到实验区中焦点所在的元件</source>
        <translation>Returns to the focused part in the experiment area</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>焦点在课堂任务列表与原处之间来回跳转（列表中按 Esc 也回到原处）；列表读出每项任务及是否已完成</source>
        <translation>Moves the focus between the lesson's task list and where it was (Esc in the list goes back too); the list reads each task and whether it is done</translation>
    </message>
    <message>
        <source>焦点在工具箱与原处（实验区中的元件、设置面板…）之间来回跳转，在工具箱中落在所选工具的按钮上；选择工具时落在上次用过的元件按钮上</source>
        <translation>Moves the focus between the tool box and where it was (a part in the experiment area, the settings panel…); in the tool box it lands on the chosen tool&apos;s button, or with the select tool chosen on the part button last used</translation>
    </message>
    <message>
        <source>方向键（在工具箱中）</source>
        <translation>Arrow keys (in the tool box)</translation>
    </message>
    <message>
        <source>焦点移到上一个或下一个工具按钮、元件按钮，并不选择它</source>
        <translation>Moves the focus to the previous or next tool or part button without choosing it</translation>
    </message>
    <message>
        <source>F10 或 Alt+F、Alt+H</source>
        <translation>F10 or Alt+F, Alt+H</translation>
    </message>
    <message>
        <source>打开“文件”或“帮助”菜单；在菜单中按左右方向键换到另一个菜单</source>
        <translation>Opens the “File” or “Help” menu; Left and Right in a menu go on to the other menu</translation>
    </message>
    <message>
        <source>工具栏的“实物图”、“电路图”和“手绘板”</source>
        <translation>The tool bar’s “Picture”, “Diagram” and “Drawing Board”</translation>
    </message>
    <message>
        <source>显示电路概况：元件和导线的数目、各元件的状态、电表的读数和电路的状况（也可用菜单“文件”→“电路概况”）</source>
        <translation>Shows a summary of the circuit: how many parts and wires, each part&apos;s state, the meters&apos; readings and what the circuit does (also the menu “File” → “Circuit summary”)</translation>
    </message>
    <message>
        <source>撤销实验区的上一步操作，读屏软件读出撤销的是哪一步</source>
        <translation>Undoes the last action in the experiment area; a screen reader says which step was undone</translation>
    </message>
    <message>
        <source>重做刚撤销的操作</source>
        <translation>Redoes the action just undone</translation>
    </message>
    <message>
        <source>开始新的实验（当前实验已修改时先问是否保存），焦点落在元件箱的第一个按钮上</source>
        <translation>Starts a new experiment (asking first whether to save the changes), the focus on the parts box&apos;s first button</translation>
    </message>
    <message>
        <source>打开实验文件、保存、另存为（也可用“文件”菜单）</source>
        <translation>Opens an experiment file, saves, saves as (also the “File” menu)</translation>
    </message>
    <message>
        <source>Ctrl++ 或 Ctrl+=、Ctrl+-、Ctrl+0</source>
        <translation>Ctrl++ or Ctrl+=, Ctrl+-, Ctrl+0</translation>
    </message>
    <message>
        <source>放大、缩小实验区的显示，恢复原来的大小</source>
        <translation>Zooms the experiment area in or out, or back to its normal size</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>全屏显示窗口，再按一次恢复</source>
        <translation>Shows the window full screen; again to go back</translation>
    </message>
    <message>
        <source>打开使用帮助、打印实物图、退出程序</source>
        <translation>Opens the help, prints the picture, quits the program</translation>
    </message>
    <message>
        <source>Alt+F → 读数显示</source>
        <translation>Alt+F → Meter Readings</translation>
    </message>
    <message>
        <source>选择读数的位数：“按原样显示”（默认）或“保留四位有效数字”；电表、提示栏和读屏软件读出的读数都照此显示</source>
        <translation>Chooses the digits of the readings: “Show All Digits” (the default) or “Four Significant Figures”; the meters, the hint box and a screen reader give the readings so</translation>
    </message>
    <message>
        <source>输入元件标签（在连线或表笔对话框的列表中）</source>
        <translation>Typing a part&apos;s label (in the list of the wire or probe dialog)</translation>
    </message>
    <message>
        <source>跳到以所输入文字开头的第一项，如输入 L1 跳到L1的接线柱；再按同一个字母跳到下一项</source>
        <translation>Goes to the first item starting with what was typed, such as L1 for L1&apos;s terminals; the same letter again goes on to the next</translation>
    </message>
    <message>
        <source>键盘操作</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>作用</source>
        <translation>What it does</translation>
    </message>
    <message>
        <source>Page Up／Page Down</source>
        <translation>Page Up/Page Down</translation>
    </message>
    <message>
        <source>把变阻器的滑片向右或向左移动一格（5%），测试台的右夹子移动一格（约5厘米），如同拖动；电阻箱的阻值增减一格（开始时每格1欧，可用Shift+Page Up／Page Down改变），多用表的选择开关转到后一挡或前一挡；需手动调零时，电表的调零螺丝转一步，指针向右或向左</source>
        <translation>Moves a rheostat's slider one step (5 %) to the right or left, a test bench's right clip one step (about 5 cm), as dragging does; raises or lowers a resistance box by one step (1 Ω at first: Shift+Page Up/Page Down change it); turns the multimeter's selector to the next or the previous range; while meters are zeroed by hand, turns a meter's zero screw one step, the needle to the right or left</translation>
    </message>
    <message>
        <source>Home／End</source>
        <translation>Home/End</translation>
    </message>
    <message>
        <source>把滑片或右夹子移到最左端或最右端，电阻箱调到0欧或最大值，多用表的选择开关转到OFF挡或最后一挡，电表的调零螺丝转到头</source>
        <translation>Moves the slider or the right clip to its left or right end, sets a resistance box to 0 Ω or its highest value, turns the multimeter's selector to OFF or its last range, a meter's zero screw as far as it goes</translation>
    </message>
    <message>
        <source>Shift+Page Up／Page Down／Home／End</source>
        <translation>Shift+Page Up/Page Down/Home/End</translation>
    </message>
    <message>
        <source>同样移动测试台的左夹子；在电阻箱上选择Page Up／Page Down转动的旋钮：大一位、小一位、最大的一位或最小的一位；转动多用表的欧姆调零旋钮</source>
        <translation>The same for a test bench's left clip; on a resistance box, chooses the knob Page Up/Page Down turn: the next larger or smaller, the largest or the smallest; turns the multimeter's ohm-adjust knob</translation>
    </message>
    <message>
        <source>Ctrl+Page Up／Page Down／Home／End</source>
        <translation>Ctrl+Page Up/Page Down/Home/End</translation>
    </message>
    <message>
        <source>转动多用表的调零螺丝：指针向右或向左一步，或转到头</source>
        <translation>Turns the multimeter's zero screw: the needle one step to the right or left, or as far as it goes</translation>
    </message>
    <message>
        <source>%1不是多用表：Ctrl键只转动多用表的调零螺丝</source>
        <translation>%1 is not a multimeter: Ctrl turns only the multimeter's zero screw</translation>
    </message>
    <message>
        <source>%1：指针零点偏左%2度</source>
        <translation>%1: needle zero %2° to the left</translation>
    </message>
    <message>
        <source>%1：指针零点偏右%2度</source>
        <translation>%1: needle zero %2° to the right</translation>
    </message>
    <message>
        <source>%1：指针已调零</source>
        <translation>%1: needle zeroed</translation>
    </message>
    <message>
        <source>%1：欧姆调零偏左%2度</source>
        <translation>%1: ohm zero %2° to the left</translation>
    </message>
    <message>
        <source>%1：欧姆调零偏右%2度</source>
        <translation>%1: ohm zero %2° to the right</translation>
    </message>
    <message>
        <source>%1：欧姆调零已调好</source>
        <translation>%1: ohm zero adjusted</translation>
    </message>
    <message>
        <source>%1已经调零：选择“需手动调零”后才能转动调零螺丝</source>
        <translation>%1 is zeroed: its zero screw turns only under Zero Meters by Hand</translation>
    </message>
    <message>
        <source>空格对%1不起作用</source>
        <translation>Space does nothing to %1</translation>
    </message>
    <message>
        <source>%1左边没有用导线与它相连的元件</source>
        <translation>No part to the left of %1 is wired to it</translation>
    </message>
    <message>
        <source>%1右边没有用导线与它相连的元件</source>
        <translation>No part to the right of %1 is wired to it</translation>
    </message>
    <message>
        <source>%1上边没有用导线与它相连的元件</source>
        <translation>No part above %1 is wired to it</translation>
    </message>
    <message>
        <source>%1下边没有用导线与它相连的元件</source>
        <translation>No part below %1 is wired to it</translation>
    </message>
    <message>
        <source>%1没有可用这几个键调节的滑片、夹子、旋钮或选择开关</source>
        <translation>%1 has no slider, clip, knob or selector these keys adjust</translation>
    </message>
    <message>
        <source>%1没有左夹子，也没有可选的旋钮</source>
        <translation>%1 has no left clip and no knob to choose</translation>
    </message>
    <message>
        <source>%1修复后又烧坏了：电压仍超过额定电压</source>
        <translation>%1 burnt out again once mended: the voltage is still above its rating</translation>
    </message>
    <message>
        <source>%1：Page Up／Page Down每次改变%2欧</source>
        <translation>%1: Page Up/Page Down now change it by %2 ohms</translation>
    </message>
    <message>
        <source>还没有选中任何项目：按Tab选择</source>
        <translation>Nothing is chosen yet: press Tab to choose</translation>
    </message>
    <message>
        <source>已开始新的实验，课堂任务已结束</source>
        <translation>New experiment begun; the lesson has ended</translation>
    </message>
    <message>
        <source>已开始新的实验</source>
        <translation>New experiment begun</translation>
    </message>
    <message>
        <source>空格（手绘板）</source>
        <translation>Space (drawing board)</translation>
    </message>
    <message>
        <source>相当于用选择工具双击焦点所在的电路符号：开关闭合或断开，双掷开关扳向左侧（或上侧），滑动变阻器空着的一端隐藏或显示</source>
        <translation>As a double click with the Select tool on the focused symbol: a switch closes or opens, a double-throw switch is thrown to the left (or the top), a rheostat&apos;s free end is hidden or shown</translation>
    </message>
    <message>
        <source>Shift+空格（手绘板）</source>
        <translation>Shift+Space (drawing board)</translation>
    </message>
    <message>
        <source>相当于双击双掷开关的右半侧（或下半侧）</source>
        <translation>As a double click on the right (or lower) half of a double-throw switch</translation>
    </message>
    <message>
        <source>撤销手绘图的上一步（方向键每按一次是一步）</source>
        <translation>Undoes the drawing&apos;s last step (each press of an arrow key is one step)</translation>
    </message>
    <message>
        <source>重做手绘图刚撤销的一步</source>
        <translation>Redoes the drawing&apos;s step just undone</translation>
    </message>
    <message>
        <source>开始新的手绘</source>
        <translation>Starts a new drawing</translation>
    </message>
    <message>
        <source>打开手绘文件</source>
        <translation>Opens a drawing file</translation>
    </message>
    <message>
        <source>保存手绘文件</source>
        <translation>Saves the drawing file</translation>
    </message>
    <message>
        <source>把手绘图另存为其他文件</source>
        <translation>Saves the drawing as another file</translation>
    </message>
    <message>
        <source>打印手绘图</source>
        <translation>Prints the drawing</translation>
    </message>
    <message>
        <source>关闭手绘板</source>
        <translation>Closes the drawing board</translation>
    </message>
    <message>
        <source>打开使用帮助</source>
        <translation>Opens the help</translation>
    </message>
</context>
<context>
    <name>BoardKeys</name>
    <message>
        <source>左端</source>
        <translation>left end</translation>
    </message>
    <message>
        <source>右端</source>
        <translation>right end</translation>
    </message>
    <message>
        <source>上端</source>
        <translation>top end</translation>
    </message>
    <message>
        <source>下端</source>
        <translation>bottom end</translation>
    </message>
    <message>
        <source>绘图区没有空处放置新符号。</source>
        <translation>There is no free spot on the drawing for a new symbol.</translation>
    </message>
    <message>
        <source>放置电路符号</source>
        <translation>Place a symbol</translation>
    </message>
    <message>
        <source>%1已到绘图区边上。</source>
        <translation>%1 is at the edge of the drawing.</translation>
    </message>
    <message>
        <source>%1前面是%2，不能再移动。</source>
        <translation>%2 is in the way of %1: it moves no further.</translation>
    </message>
    <message>
        <source>%1前面有导线，不能再移动。</source>
        <translation>A wire is in the way of %1: it moves no further.</translation>
    </message>
    <message>
        <source>%1的导线已经最短。</source>
        <translation>A wire of %1 is as short as it can be.</translation>
    </message>
    <message>
        <source>%1的导线会沿着别的导线或压住端点，不能再移动。</source>
        <translation>A wire of %1 would run along another wire or over an end: it moves no further.</translation>
    </message>
    <message>
        <source>选择导线路线</source>
        <translation>Choose the wire&apos;s way</translation>
    </message>
    <message>
        <source>向左%1格</source>
        <translation>left %1</translation>
    </message>
    <message>
        <source>向右%1格</source>
        <translation>right %1</translation>
    </message>
    <message>
        <source>向上%1格</source>
        <translation>up %1</translation>
    </message>
    <message>
        <source>向下%1格</source>
        <translation>down %1</translation>
    </message>
    <message>
        <source>跨过%1条导线</source>
        <translation>crosses %1 wires</translation>
    </message>
    <message>
        <source>压住%1的名称</source>
        <translation>runs over the name of %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>接点</source>
        <translation>junction</translation>
    </message>
    <message>
        <source>空端</source>
        <translation>free end</translation>
    </message>
    <message>
        <source>导线，%1—%2</source>
        <translation>wire, %1 to %2</translation>
    </message>
    <message>
        <source>接点（%1）</source>
        <translation>junction (%1)</translation>
    </message>
    <message>
        <source>接点，%1</source>
        <translation>junction of %1</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>接点不能删除：把焦点移到连着它的导线上再删除导线。</source>
        <translation>A junction cannot be deleted: move the focus to a wire at it and delete the wire.</translation>
    </message>
    <message>
        <source>无法沿格线自动连%1和%2（这一端已连着导线：可连到那条导线上），请换一端或用鼠标画。</source>
        <translation>A wire from %1 to %2 cannot be laid along the grid lines by itself (a wire is already at this end: lay the wire to that wire); choose another end or draw it with the mouse.</translation>
    </message>
    <message>
        <source>无法沿格线自动连%1和%2（路上有%3挡着，或这一端已连着导线：可连到那条导线上），请换一端或用鼠标画。</source>
        <translation>A wire from %1 to %2 cannot be laid along the grid lines by itself (%3 in the way, or a wire is already at this end: lay the wire to that wire); choose another end or draw it with the mouse.</translation>
    </message>
    <message>
        <source>%1这样移动会改变电路的连接，不能移动。</source>
        <translation>Moving %1 this way would change how the circuit is joined: it does not move.</translation>
    </message>
    <message>
        <source>%1这样移动会改变它和%2的连接，不能移动。</source>
        <translation>Moving %1 this way would change how it is joined to %2: it does not move.</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>未知的选项：%1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>缺少课堂任务文件或实验文件。</source>
        <translation>A lesson file or an experiment file is missing.</translation>
    </message>
    <message>
        <source>用法：ampelune --grade 课堂任务文件.ail 实验文件.aie…</source>
        <translation>Usage: ampelune --grade lesson.ail experiment.aie…</translation>
    </message>
    <message>
        <source>缺少输入文件或输出文件。</source>
        <translation>The input file or the output file is missing.</translation>
    </message>
    <message>
        <source>多余的参数：%1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>不支持的图片格式：%1</source>
        <translation>Unsupported picture format: %1</translation>
    </message>
    <message>
        <source>用法：ampelune --export-picture 实验文件.aie|手绘文件.aip 图片文件
      ampelune --export-diagram 实验文件.aie|手绘文件.aip 图片文件 [--source-right]
图片文件的扩展名决定格式：.bmp .png .jpg .svg .pdf</source>
        <translation>Usage: ampelune --export-picture experiment.aie|drawing.aip picture
       ampelune --export-diagram experiment.aie|drawing.aip picture [--source-right]
The picture file&apos;s extension sets its format: .bmp .png .jpg .svg .pdf</translation>
    </message>
    <message>
        <source>用法：ampelune [实验文件.aie|手绘文件.aip|课堂任务文件.ail]</source>
        <translation>Usage: ampelune [experiment.aie|drawing.aip|lesson.ail]</translation>
    </message>
    <message>
        <source>以上各用法都可加上 --lang zh|en，选择本次运行的界面语言（中文或英文）</source>
        <translation>Any of these may add --lang zh|en to choose the language of this run (Chinese or English)</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>  输入注释文字：单击文本框按钮，在实验区点击并输入文字。<byte value="xd"/>
  结束文字输入：右击实验区可停止文字输入，并切换到选择工具。<byte value="xd"/>
  注释文字字体可在注释字体设置面板中可预先设置或输入时设置。<byte value="xd"/>
  注释文字颜色可通过点击彩条设置。</source>
        <translation>  Writing a note: click the note button, then click in the experiment area and type.<byte value="xd"/>
  Finishing: right-click the experiment area to stop typing and go back to the select tool.<byte value="xd"/>
  Set the note font in the note font panel, before or while typing.<byte value="xd"/>
  Click the colour bar to set the note colour.</translation>
    </message>
    <message>
        <source>  画箭头：单击箭头按钮，在实验区按下并拖动鼠标即可画箭头。<byte value="xd"/>
  结束画箭头：右击实验区可停止画箭头，并切换到选择工具。<byte value="xd"/>
  画箭头前，可在箭头设置面板中预设箭头类型、箭刃长、箭柄粗细，点击彩条可预设箭头颜色。<byte value="xd"/>
  </source>
        <translation>  Drawing an arrow: click the arrow button, then press and drag in the experiment area.<byte value="xd"/>
  Finishing: right-click the experiment area to stop drawing arrows and go back to the select tool.<byte value="xd"/>
  Before drawing, set the arrow type, head length and shaft width in the arrow panel; click the colour bar to set the arrow colour.<byte value="xd"/>
  </translation>
    </message>
    <message>
        <source>工具箱</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>元件箱</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>当前元件设置</source>
        <translation>Selected Part</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>类别：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>电压(Ⅴ)：</source>
        <translation>Voltage (V):</translation>
    </message>
    <message>
        <source>电阻(Ω)：</source>
        <translation>Resistance (Ω):</translation>
    </message>
    <message>
        <source>触点位置(%)：</source>
        <translation>Slider (%):</translation>
    </message>
    <message>
        <source>额定电压(V)：</source>
        <translation>Rating (V):</translation>
    </message>
    <message>
        <source>额定电流(A)：</source>
        <translation>Rating (A):</translation>
    </message>
    <message>
        <source>当前元件说明</source>
        <translation>About the Part</translation>
    </message>
    <message>
        <source>注释字体设置</source>
        <translation>Note Font</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>宋体</translation>
    </message>
    <message>
        <source>▼</source>
        <translation>▼</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>是否粗体：</source>
        <translation>Bold:</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是否倾斜：</source>
        <translation>Italic:</translation>
    </message>
    <message>
        <source>是否下划线：<byte value="xd"/>
</source>
        <translation>Underline:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>注释用法说明</source>
        <translation>Using Notes</translation>
    </message>
    <message>
        <source>画箭头设置</source>
        <translation>Arrow Settings</translation>
    </message>
    <message>
        <source>箭类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>箭刃长：</source>
        <translation>Head:</translation>
    </message>
    <message>
        <source>箭柄粗：</source>
        <translation>Shaft:</translation>
    </message>
    <message>
        <source>画箭头说明</source>
        <translation>Drawing Arrows</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导线</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>逆时针旋转90度</source>
        <translation>Rotate Left 90°</translation>
    </message>
    <message>
        <source>顺时针旋转90度</source>
        <translation>Rotate Right 90°</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Flip Left-Right</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Flip Up-Down</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>粗体：</source>
        <translation>Bold:</translation>
    </message>
    <message>
        <source>倾斜：</source>
        <translation>Italic:</translation>
    </message>
    <message>
        <source>下划线：</source>
        <translation>Underline:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>染色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>双掷开关</source>
        <translation>Two-Way Switch</translation>
    </message>
    <message>
        <source>电灯</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>电铃</source>
        <translation>Bell</translation>
    </message>
    <message>
        <source>电阻</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>电阻箱</source>
        <translation>Resistance Box</translation>
    </message>
    <message>
        <source>变阻器</source>
        <translation>Rheostat</translation>
    </message>
    <message>
        <source>电动机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>电流计</source>
        <translation>Galvano­meter</translation>
    </message>
    <message>
        <source>电流表</source>
        <translation>Ammeter</translation>
    </message>
    <message>
        <source>电压表</source>
        <translation>Voltmeter</translation>
    </message>
    <message>
        <source>多用表</source>
        <translation>Multi­meter</translation>
    </message>
    <message>
        <source>二极管</source>
        <translation>Diode</translation>
    </message>
    <message>
        <source>接线柱</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>温变电灯</source>
        <translation>Filament Lamp</translation>
    </message>
    <message>
        <source>电阻测试</source>
        <translation>Resistance Test</translation>
    </message>
    <message>
        <source>电热烧瓶</source>
        <translation>Flask</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>实心</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>Hollow</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit</translation>
    </message>
</context>
<context>
    <name>Count of many</name>
    <message>
        <source>电源</source>
        <translation>batteries</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>switches</translation>
    </message>
    <message>
        <source>双掷开关</source>
        <translation>two-way switches</translation>
    </message>
    <message>
        <source>电灯</source>
        <translation>lamps</translation>
    </message>
    <message>
        <source>电铃</source>
        <translation>bells</translation>
    </message>
    <message>
        <source>电阻</source>
        <translation>resistors</translation>
    </message>
    <message>
        <source>电阻箱</source>
        <translation>resistance boxes</translation>
    </message>
    <message>
        <source>变阻器</source>
        <translation>rheostats</translation>
    </message>
    <message>
        <source>电动机</source>
        <translation>motors</translation>
    </message>
    <message>
        <source>电流计</source>
        <translation>galvanometers</translation>
    </message>
    <message>
        <source>电流表</source>
        <translation>ammeters</translation>
    </message>
    <message>
        <source>电压表</source>
        <translation>voltmeters</translation>
    </message>
    <message>
        <source>多用表</source>
        <translation>multimeters</translation>
    </message>
    <message>
        <source>二极管</source>
        <translation>diodes</translation>
    </message>
    <message>
        <source>接线柱</source>
        <translation>terminals</translation>
    </message>
    <message>
        <source>温变电灯</source>
        <translation>filament lamps</translation>
    </message>
    <message>
        <source>电阻测试</source>
        <translation>resistance tests</translation>
    </message>
    <message>
        <source>电热烧瓶</source>
        <translation>flasks</translation>
    </message>
</context>
<context>
    <name>Count of one</name>
    <message>
        <source>电源</source>
        <translation>battery</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>switch</translation>
    </message>
    <message>
        <source>双掷开关</source>
        <translation>two-way switch</translation>
    </message>
    <message>
        <source>电灯</source>
        <translation>lamp</translation>
    </message>
    <message>
        <source>电铃</source>
        <translation>bell</translation>
    </message>
    <message>
        <source>电阻</source>
        <translation>resistor</translation>
    </message>
    <message>
        <source>电阻箱</source>
        <translation>resistance box</translation>
    </message>
    <message>
        <source>变阻器</source>
        <translation>rheostat</translation>
    </message>
    <message>
        <source>电动机</source>
        <translation>motor</translation>
    </message>
    <message>
        <source>电流计</source>
        <translation>galvanometer</translation>
    </message>
    <message>
        <source>电流表</source>
        <translation>ammeter</translation>
    </message>
    <message>
        <source>电压表</source>
        <translation>voltmeter</translation>
    </message>
    <message>
        <source>多用表</source>
        <translation>multimeter</translation>
    </message>
    <message>
        <source>二极管</source>
        <translation>diode</translation>
    </message>
    <message>
        <source>接线柱</source>
        <translation>terminal</translation>
    </message>
    <message>
        <source>温变电灯</source>
        <translation>filament lamp</translation>
    </message>
    <message>
        <source>电阻测试</source>
        <translation>resistance test</translation>
    </message>
    <message>
        <source>电热烧瓶</source>
        <translation>flask</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>电路图太大（%1 × %2 像素），窗口中不显示。可以用“保存”存为 SVG 或 PDF 文件，或打印。</source>
        <translation>The diagram is too large to show here (%1 × %2 pixels). Use “Save” to save it as SVG or PDF, or print it.</translation>
    </message>
    <message>
        <source>简化电路图</source>
        <translation>Simplified Circuit Diagram</translation>
    </message>
    <message>
        <source>电源正极指向：</source>
        <translation>Positive pole:</translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>刷 新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>保 存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>实物图生成简化电路图</source>
        <translation>Simplified Diagram of the Experiment</translation>
    </message>
    <message>
        <source>手绘图生成简化电路图</source>
        <translation>Simplified Diagram of the Drawing</translation>
    </message>
    <message>
        <source>相关编号游离电路：</source>
        <translation>Free circuits, by number:</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>修改电源电压</source>
        <translation>Battery Voltage</translation>
    </message>
    <message>
        <source>修改干电池数</source>
        <translation>Number of Dry Cells</translation>
    </message>
    <message>
        <source>修改蓄电池数</source>
        <translation>Number of Lead-Acid Cells</translation>
    </message>
    <message>
        <source>修改二极管颜色</source>
        <translation>Diode Colour</translation>
    </message>
    <message>
        <source>修改金属丝类别</source>
        <translation>Wire Metal</translation>
    </message>
    <message>
        <source>修改电流计内阻</source>
        <translation>Galvanometer Resistance</translation>
    </message>
    <message>
        <source>修改电流表内阻</source>
        <translation>Ammeter Resistance</translation>
    </message>
    <message>
        <source>修改电压表内阻</source>
        <translation>Voltmeter Resistance</translation>
    </message>
    <message>
        <source>修改电源内阻</source>
        <translation>Internal Resistance</translation>
    </message>
    <message>
        <source>修改变阻电灯基础阻值</source>
        <translation>Lamp Base Resistance</translation>
    </message>
    <message>
        <source>修改电阻值</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>修改元件状态</source>
        <translation>Part State</translation>
    </message>
    <message>
        <source>修改额定电压</source>
        <translation>Rated Voltage</translation>
    </message>
    <message>
        <source>修改金属丝长度</source>
        <translation>Wire Length</translation>
    </message>
    <message>
        <source>修改额定电流</source>
        <translation>Rated Current</translation>
    </message>
    <message>
        <source>修改额定功率</source>
        <translation>Rated Power</translation>
    </message>
    <message>
        <source>修改金属丝直径</source>
        <translation>Wire Diameter</translation>
    </message>
    <message>
        <source>请选择或输入参数值：</source>
        <translation>Choose or enter a value:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入参数值：</source>
        <translation>Enter a value:</translation>
    </message>
    <message>
        <source>修改元件名称</source>
        <translation>Rename Part</translation>
    </message>
    <message>
        <source>请输入元件新名称：</source>
        <translation>Enter the part&apos;s new name:</translation>
    </message>
    <message>
        <source>修改手绘元件名称</source>
        <translation>Rename Symbol</translation>
    </message>
    <message>
        <source>修改元件类别</source>
        <translation>Part Type</translation>
    </message>
    <message>
        <source>请选择一种元件类别：</source>
        <translation>Choose a type of part:</translation>
    </message>
    <message>
        <source>请选择一种状态：</source>
        <translation>Choose a state:</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>断路</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>短路</source>
        <translation>Shorted</translation>
    </message>
    <message>
        <source>请任选一种颜色：</source>
        <translation>Choose a colour:</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>请选择一种金属丝：</source>
        <translation>Choose a wire:</translation>
    </message>
    <message>
        <source>镍铬合金丝</source>
        <translation>Nichrome</translation>
    </message>
    <message>
        <source>铜镍合金丝</source>
        <translation>Constantan</translation>
    </message>
    <message>
        <source>铁丝</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>铝丝</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>铜丝</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>请输入干电池数：</source>
        <translation>Enter the number of dry cells:</translation>
    </message>
    <message>
        <source>电池数不能大于4，请重新输入。</source>
        <translation>There can be at most 4 cells. Please enter again.</translation>
    </message>
    <message>
        <source>电池数不能大于3，请重新输入。</source>
        <translation>There can be at most 3 cells. Please enter again.</translation>
    </message>
    <message>
        <source>约等于零</source>
        <translation>About zero</translation>
    </message>
    <message>
        <source>无穷大</source>
        <translation>Infinite</translation>
    </message>
    <message>
        <source>请输入0～82.4之间数值：</source>
        <translation>Enter a value from 0 to 82.4:</translation>
    </message>
    <message>
        <source>测试台不支持长度大于82.4cm的金属丝，请重新输入。</source>
        <translation>The test bench takes wires up to 82.4 cm long. Please enter again.</translation>
    </message>
    <message>
        <source>请输入0.001～6之间数值：</source>
        <translation>Enter a value from 0.001 to 6:</translation>
    </message>
    <message>
        <source>测试台不支持直径大于6mm的金属丝，请重新输入。</source>
        <translation>The test bench takes wires up to 6 mm thick. Please enter again.</translation>
    </message>
    <message>
        <source>干电池</source>
        <translation>Dry Cells</translation>
    </message>
    <message>
        <source>蓄电池</source>
        <translation>Lead-Acid Cells</translation>
    </message>
    <message>
        <source>高能电池</source>
        <translation>Power Supply</translation>
    </message>
    <message>
        <source>双量程电流表</source>
        <translation>Two-Range Ammeter</translation>
    </message>
    <message>
        <source>通用电流表</source>
        <translation>Ammeter</translation>
    </message>
    <message>
        <source>双量程电压表</source>
        <translation>Two-Range Voltmeter</translation>
    </message>
    <message>
        <source>通用电压表</source>
        <translation>Voltmeter</translation>
    </message>
    <message>
        <source>常规电灯</source>
        <translation>Ordinary Lamp</translation>
    </message>
    <message>
        <source>变阻电灯</source>
        <translation>Filament Lamp</translation>
    </message>
    <message>
        <source>元件名称不能为空，请重新输入。</source>
        <translation>The name cannot be empty. Please enter again.</translation>
    </message>
    <message>
        <source>参数值不能为零，请重新输入。</source>
        <translation>The value cannot be zero. Please enter again.</translation>
    </message>
    <message>
        <source>输入内容不正确，请重新输入。</source>
        <translation>That entry is not valid. Please enter again.</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>重做：%1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>撤销：%1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>连接导线</source>
        <translation>Connect Wire</translation>
    </message>
    <message>
        <source>删除导线</source>
        <translation>Delete Wire</translation>
    </message>
    <message>
        <source>修改导线</source>
        <translation>Change Wire</translation>
    </message>
    <message>
        <source>添加注释</source>
        <translation>Add Note</translation>
    </message>
    <message>
        <source>删除注释</source>
        <translation>Delete Note</translation>
    </message>
    <message>
        <source>修改注释</source>
        <translation>Change Note</translation>
    </message>
    <message>
        <source>画箭头</source>
        <translation>Draw Arrow</translation>
    </message>
    <message>
        <source>删除箭头</source>
        <translation>Delete Arrow</translation>
    </message>
    <message>
        <source>修改箭头</source>
        <translation>Change Arrow</translation>
    </message>
    <message>
        <source>放置%1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>删除%1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>移动%1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>修改%1</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>%1等</source>
        <translation>%1 and More</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>已打开：%1</source>
        <extracomment>A screen reader&apos;s confirmation: the example (%1) opened.</extracomment>
        <translation>Opened: %1</translation>
    </message>
    <message>
        <source>已打开课堂任务：%1。任务：%2</source>
        <extracomment>A lesson opened (%1) and its tasks (%2), one after another.</extracomment>
        <translation>Opened the lesson: %1. Tasks: %2</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>课堂：连接串联电路</source>
        <translation>Lesson: Building a Series Circuit</translation>
    </message>
    <message>
        <source>课堂：连接并联电路</source>
        <translation>Lesson: Building a Parallel Circuit</translation>
    </message>
    <message>
        <source>课堂：用电流表和电压表测量</source>
        <translation>Lesson: Measuring with an Ammeter and a Voltmeter</translation>
    </message>
    <message>
        <source>课堂：欧姆定律</source>
        <translation>Lesson: Ohm&apos;s Law</translation>
    </message>
    <message>
        <source>课堂：查找并排除短路</source>
        <translation>Lesson: Finding and Removing a Short Circuit</translation>
    </message>
    <message>
        <source>课堂：电动机的转动方向</source>
        <translation>Lesson: Which Way the Motor Turns</translation>
    </message>
    <message>
        <source>电灯和开关</source>
        <translation>A Lamp and a Switch</translation>
    </message>
    <message>
        <source>串联电路中的电灯</source>
        <translation>Lamps in Series</translation>
    </message>
    <message>
        <source>并联电路中的电灯</source>
        <translation>Lamps in Parallel</translation>
    </message>
    <message>
        <source>用电流表和电压表测量</source>
        <translation>Measuring with an Ammeter and a Voltmeter</translation>
    </message>
    <message>
        <source>欧姆定律（用滑动变阻器）</source>
        <translation>Ohm&apos;s Law (with a Rheostat)</translation>
    </message>
    <message>
        <source>伏安法测电阻</source>
        <translation>Measuring Resistance with an Ammeter and a Voltmeter</translation>
    </message>
    <message>
        <source>滑动变阻器作分压器</source>
        <translation>A Rheostat as a Potential Divider</translation>
    </message>
    <message>
        <source>导线电阻与长度的关系</source>
        <translation>Resistance and the Length of a Wire</translation>
    </message>
    <message>
        <source>灵敏电流计</source>
        <translation>Galvanometer</translation>
    </message>
    <message>
        <source>多用表的欧姆挡</source>
        <translation>The Multimeter&apos;s Ohms Range</translation>
    </message>
    <message>
        <source>电流的热效应（电热烧瓶）</source>
        <translation>The Heating Effect of a Current (Heating Flask)</translation>
    </message>
    <message>
        <source>电动机和电铃</source>
        <translation>A Motor and a Bell</translation>
    </message>
    <message>
        <source>楼梯灯（两个双掷开关）</source>
        <translation>Staircase Light (Two Two-Way Switches)</translation>
    </message>
    <message>
        <source>惠斯通电桥</source>
        <translation>Wheatstone Bridge</translation>
    </message>
    <message>
        <source>短路和起火</source>
        <translation>Short Circuit and Fire</translation>
    </message>
    <message>
        <source>电灯L1与L2串联</source>
        <translation>Connect lamps L1 and L2 in series</translation>
    </message>
    <message>
        <source>开关S1与电灯L1串联</source>
        <translation>Connect switch S1 in series with lamp L1</translation>
    </message>
    <message>
        <source>闭合开关S1</source>
        <translation>Close switch S1</translation>
    </message>
    <message>
        <source>电灯L1和L2都发光</source>
        <translation>Make lamps L1 and L2 both light up</translation>
    </message>
    <message>
        <source>电灯L1与L2并联</source>
        <translation>Connect lamps L1 and L2 in parallel</translation>
    </message>
    <message>
        <source>电流表A1与电阻R1串联</source>
        <translation>Connect ammeter A1 in series with resistor R1</translation>
    </message>
    <message>
        <source>电压表V1与电阻R2并联</source>
        <translation>Connect voltmeter V1 in parallel with resistor R2</translation>
    </message>
    <message>
        <source>电流表A1的示数约为0.2A</source>
        <translation>Make ammeter A1 read about 0.2 A</translation>
    </message>
    <message>
        <source>电压表V1的示数约为4V</source>
        <translation>Make voltmeter V1 read about 4 V</translation>
    </message>
    <message>
        <source>电压表V1与电阻R1并联</source>
        <translation>Connect voltmeter V1 in parallel with resistor R1</translation>
    </message>
    <message>
        <source>移动变阻器R2的滑片，使电压表V1的示数为3V</source>
        <translation>Move the slider of rheostat R2 until voltmeter V1 reads 3 V</translation>
    </message>
    <message>
        <source>此时电流表A1的示数约为0.3A</source>
        <translation>Then check that ammeter A1 reads about 0.3 A</translation>
    </message>
    <message>
        <source>电流表A1的示数约为0.3A</source>
        <translation>Make ammeter A1 read about 0.3 A</translation>
    </message>
    <message>
        <source>使电动机M转动</source>
        <translation>Make motor M turn</translation>
    </message>
    <message>
        <source>改变通过电动机M的电流方向，使它反时针转动</source>
        <translation>Reverse the current through motor M so that it turns anticlockwise</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>保存实验文件：</source>
        <translation>Save Experiment</translation>
    </message>
    <message>
        <source>打开实验文件：</source>
        <translation>Open Experiment</translation>
    </message>
    <message>
        <source>电路实验文件(*.aie)|*.aie</source>
        <translation>Circuit experiments (*.aie)|*.aie</translation>
    </message>
    <message>
        <source>保存手绘文件：</source>
        <translation>Save Drawing</translation>
    </message>
    <message>
        <source>打开手绘文件：</source>
        <translation>Open Drawing</translation>
    </message>
    <message>
        <source>电路手绘文件(*.aip)|*.aip</source>
        <translation>Circuit drawings (*.aip)|*.aip</translation>
    </message>
    <message>
        <source>电路实验、手绘或课堂任务文件(*.aie *.aip *.ail)|*.aie;*.aip;*.ail|</source>
        <translation>Circuit experiments, drawings or lessons (*.aie *.aip *.ail)|*.aie;*.aip;*.ail|</translation>
    </message>
    <message>
        <source>保存课堂任务：</source>
        <translation>Save Lesson</translation>
    </message>
    <message>
        <source>打开课堂任务：</source>
        <translation>Open Lesson</translation>
    </message>
    <message>
        <source>课堂任务文件(*.ail)|*.ail</source>
        <translation>Lessons (*.ail)|*.ail</translation>
    </message>
    <message>
        <source>保存当前实物图：</source>
        <translation>Save Experiment Picture</translation>
    </message>
    <message>
        <source>保存当前手绘图：</source>
        <translation>Save Drawing Picture</translation>
    </message>
    <message>
        <source>保存电路图图片：</source>
        <translation>Save Diagram Picture</translation>
    </message>
    <message>
        <source>图片文件(*.BMP)|*.BMP|支持的图象文件(PNG,JPG,BMP)|*.png;*.jpg;*.jpeg;*.bmp|矢量图形(*.svg)|*.svg|PDF文档(*.pdf)|*.pdf|所有文件(*.*)|*.*</source>
        <translation>Bitmap pictures (*.BMP)|*.BMP|Supported pictures (PNG,JPG,BMP)|*.png;*.jpg;*.jpeg;*.bmp|Vector graphics (*.svg)|*.svg|PDF documents (*.pdf)|*.pdf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>所有文件(*.*)|*.*</source>
        <translation>All files (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标<byte value="xd"/>
？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标</source>
        <translation>√ means the dotted grid is shown; double-click to hide it and show ?<byte value="xd"/>
? means the dotted grid is hidden; double-click to show it and show √</translation>
    </message>
    <message>
        <source>%1放在了导线上：导线在它的方框边上断开了，断开的两头没有连到%1上。</source>
        <translation>%1 was dropped on a wire: the wire is cut at the edges of its square, and the cut ends are not joined to %1.</translation>
    </message>
    <message>
        <source>电池符号旁不写名称，所以不能修改它的名称。</source>
        <translation>A cell&apos;s name is never written on the drawing, so it cannot be renamed.</translation>
    </message>
    <message>
        <source>  翻转、旋转元件：用选择工具单击绘图区某元件，再点击当前元件设置栏中相应操作项。<byte value="xd"/>
  移动元件：用选择工具拖动绘图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。<byte value="xd"/>
  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。<byte value="xd"/>
  （右击绘图区可快速切换到选择工具）</source>
        <translation>  Flipping and rotating: click a symbol with the select tool, then click the action in the Selected Part panel.<byte value="xd"/>
  Moving: drag a symbol with the select tool. A symbol already at the new place is replaced.<byte value="xd"/>
  After placing, moving, flipping or rotating, a symbol end that touches a wire or another symbol&apos;s end joins it.<byte value="xd"/>
  (Right-click the drawing area to go back to the select tool quickly.)</translation>
    </message>
    <message>
        <source>当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。</source>
        <translation>While the arrow button is down, click the colour bar at the bottom right to draw arrows in that colour.</translation>
    </message>
    <message>
        <source>当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。</source>
        <translation>While the note button is down, click the colour bar at the bottom right to write notes in that colour.</translation>
    </message>
    <message>
        <source>当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。</source>
        <translation>While the wire button is down, click the colour bar at the bottom right to draw wires in that colour.</translation>
    </message>
    <message>
        <source>颜料刷子用法： 导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头可更改其颜色。<byte value="xd"/>
取消颜料刷子： 在绘图区右击鼠标可切换到选择工具。</source>
        <translation>Paint brush: with the wire, note and arrow buttons all up, click the colour bar with the brush tip to pick a colour, then click a wire, note or arrow to paint it.<byte value="xd"/>
Putting the brush away: right-click the drawing area to go back to the select tool.</translation>
    </message>
    <message>
        <source>选择工具用于选择元件、移动元件、移动注释文字、移动箭头、移动绘图区、操作开关开合等。右击绘图区可快速切换到选择工具。</source>
        <translation>The select tool selects and moves symbols, notes and arrows, moves the drawing area, and opens and closes switches. Right-click the drawing area to go back to the select tool quickly.</translation>
    </message>
    <message>
        <source>绘制导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，不单击连接点视为跨过，右击鼠标结束画线。<byte value="xd"/>
停止画线：画线结束右击绘图区可取消导线工具，切换到选择工具。   导线颜色：画线前点击右下角彩条可预设导线颜色。</source>
        <translation>Drawing a wire: choose the wire tool, click a symbol&apos;s end or a wire&apos;s joint, move the mouse and click at every bend or new joint; a joint not clicked is crossed. Right-click to end the wire.<byte value="xd"/>
Stopping: after a wire, right-click the drawing area to go back to the select tool.   Wire colour: click the colour bar at the bottom right before drawing.</translation>
    </message>
    <message>
        <source>删除工具用法：单击某元件、导线、注释、箭头，可将其删除。双击空白处可删除所有导线、注释文字、箭头。<byte value="xd"/>
取消删除工具：在绘图区空白处右击鼠标可切换到选择工具。</source>
        <translation>Delete tool: click a symbol, wire, note or arrow to delete it. Double-click an empty place to delete every wire, note and arrow.<byte value="xd"/>
Putting it away: right-click an empty place of the drawing area to go back to the select tool.</translation>
    </message>
    <message>
        <source>放置元件：点击元件按钮，移动鼠标到绘图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转、旋转元件。<byte value="xd"/>
停止放置：右击绘图区可停止放置，并切换到选择工具。</source>
        <translation>Placing symbols: click a symbol button, then click in the drawing area to place it there; then click an action in the Selected Part panel to flip or rotate it.<byte value="xd"/>
Stopping: right-click the drawing area to stop placing and go back to the select tool.</translation>
    </message>
    <message>
        <source>选择工具用途：用于选择或操作实验区元件、导线，也用于移动元件、导线、注释文字、箭头、整个实验区等。<byte value="xd"/>
快速切换到选择工具：在实验区空白处右击鼠标可切换到选择工具并同时终止放置元件、连导线、删除等状态。</source>
        <translation>Select tool: selects and works the parts and wires of the experiment area, and moves parts, wires, notes, arrows and the whole area.<byte value="xd"/>
Back to the select tool: right-click an empty place of the experiment area; this also stops placing parts, wiring and deleting.</translation>
    </message>
    <message>
        <source>删除工具用法：单击某元件、导线、注释文字、箭头，可将其删除。删元件时与之相连的导线也一并删除。双击空白区可删除所有导线、注释文字、箭头。<byte value="xd"/>
取消删除工具：在实验区空白处右击鼠标可切换到选择工具。</source>
        <translation>Delete tool: click a part, wire, note or arrow to delete it; the wires of a deleted part go with it. Double-click an empty place to delete every wire, note and arrow.<byte value="xd"/>
Putting it away: right-click an empty place of the experiment area to go back to the select tool.</translation>
    </message>
    <message>
        <source>连接导线：点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击完成导线连接。在连线途中单击空白区可生成游离导线。<byte value="xd"/>
取消连接：在连线途中右击鼠标可取消连线，非连线时右击鼠标可切换到选择工具。   导线颜色：连线前先点击右下角彩条可预设导线颜色。</source>
        <translation>Connecting a wire: choose the wire tool, click a terminal, move to another terminal and click again. Clicking an empty place on the way leaves a loose wire.<byte value="xd"/>
Cancelling: right-click while wiring to drop the wire; otherwise right-click to go back to the select tool.   Wire colour: click the colour bar at the bottom right before wiring.</translation>
    </message>
    <message>
        <source>  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。<byte value="xd"/>
  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。<byte value="xd"/>
  鼠标右击双量程电流表可显示放大的表盘。</source>
        <translation>  While no wire is connected, change the ammeter&apos;s type in the panel, or double-click it to make it a single-range ammeter.<byte value="xd"/>
  When one positive terminal of a two-range ammeter has a wire, the other cannot take one.<byte value="xd"/>
  Right-click a two-range ammeter to see its face enlarged.</translation>
    </message>
    <message>
        <source>  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。<byte value="xd"/>
  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。<byte value="xd"/>
  鼠标右击双量程电压表可显示放大的表盘。</source>
        <translation>  While no wire is connected, change the voltmeter&apos;s type in the panel, or double-click it to make it a single-range voltmeter.<byte value="xd"/>
  When one positive terminal of a two-range voltmeter has a wire, the other cannot take one.<byte value="xd"/>
  Right-click a two-range voltmeter to see its face enlarged.</translation>
    </message>
    <message>
        <source>  高能电池电压和内阻可在设置面板中随意设置。<byte value="xd"/>
  高能电池未连接导线时，在设置面板中可更改电池正负极方向。<byte value="xd"/>
  高能电池未连接导线时，可在设置面板中切换成干电池组或蓄电池组；双击可直接切换成干电池组。</source>
        <translation>  Set the power supply&apos;s voltage and internal resistance freely in the panel.<byte value="xd"/>
  While no wire is connected, turn its poles round in the panel.<byte value="xd"/>
  While no wire is connected, make it dry cells or lead-acid cells in the panel; double-click it to make it dry cells.</translation>
    </message>
    <message>
        <source>  每节干电池电压为1.5伏，内阻可随意设置。<byte value="xd"/>
  干电池未连接导线时，在设置面板中可设置干电池节数和电池正负极方向。<byte value="xd"/>
  干电池未连接导线时，可在设置面板中切换成蓄电池组或高能电池，其中高能电池电压可以任意设置；双击可直接切换成蓄电池组。</source>
        <translation>  Each dry cell gives 1.5 V; set the internal resistance freely.<byte value="xd"/>
  While no wire is connected, set the number of cells and turn the poles round in the panel.<byte value="xd"/>
  While no wire is connected, make them lead-acid cells or a power supply (of any voltage) in the panel; double-click to make them lead-acid cells.</translation>
    </message>
    <message>
        <source>  每节蓄电池电压为2伏，内阻可随意设置。<byte value="xd"/>
  蓄电池未连接导线时，在设置面板中可设置蓄电池节数和电池正负极方向。<byte value="xd"/>
  蓄电池未连接导线时，可在设置面板中切换成高能电池或干电池组，其中高能电池电压可以任意设置；双击可直接切换成高能电池。</source>
        <translation>  Each lead-acid cell gives 2 V; set the internal resistance freely.<byte value="xd"/>
  While no wire is connected, set the number of cells and turn the poles round in the panel.<byte value="xd"/>
  While no wire is connected, make them a power supply (of any voltage) or dry cells in the panel; double-click to make them a power supply.</translation>
    </message>
    <message>
        <source>  用选择工具双击可改变开关的开合状态。<byte value="xd"/>
 (鼠标右击实验区可快速切换到选择工具)</source>
        <translation>  Double-click the switch with the select tool to open or close it.<byte value="xd"/>
 (Right-click the experiment area to go back to the select tool quickly.)</translation>
    </message>
    <message>
        <source>  用选择工具双击双掷开关左半侧或右半侧可改变其原有的开合状态。<byte value="xd"/>
 (鼠标右击实验区可快速切换到选择工具)</source>
        <translation>  Double-click the left or right half of the two-way switch with the select tool to change that side.<byte value="xd"/>
 (Right-click the experiment area to go back to the select tool quickly.)</translation>
    </message>
    <message>
        <source>  软件默认常规电灯随温度变化电阻基本不变。<byte value="xd"/>
  电灯两端电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， ＞3/4且≤1.1额定电压明亮，＞1.1且≤1.2额定电压耀眼，＞1.2额定电压损坏。<byte value="xd"/>
  上述状态只反映电灯发光颜色，不代表发光强度。<byte value="xd"/>
  用选择工具双击可把非断路电灯切换成断路电灯(灯丝烧断)，也可把断路电灯切换成正常电灯。<byte value="xd"/>
  用选择工具右击可把非短路电灯切换成短路电灯，也可把短路电灯切换成正常电灯。<byte value="xd"/>
 (鼠标右击实验区可快速切换到选择工具)</source>
        <translation>  An ordinary lamp&apos;s resistance stays about the same as it warms up.<byte value="xd"/>
  Lamp voltage ≤ 1/4 of the rated voltage: not lit; &gt; 1/4 and ≤ 1/2: the filament glows red; &gt; 1/2 and ≤ 3/4: dim; &gt; 3/4 and ≤ 1.1: bright; &gt; 1.1 and ≤ 1.2: dazzling; &gt; 1.2 times the rated voltage: burnt out.<byte value="xd"/>
  These states show only the colour of the light, not its brightness.<byte value="xd"/>
  Double-click a lamp with the select tool to make it open (filament broken), or an open lamp normal again.<byte value="xd"/>
  Right-click a lamp with the select tool to short it, or a shorted lamp normal again.<byte value="xd"/>
 (Right-click the experiment area to go back to the select tool quickly.)</translation>
    </message>
    <message>
        <source>  变阻电灯模拟现实中的白炽灯电阻随温度增加而增大。<byte value="xd"/>
  电灯两端电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， ＞3/4且≤1.1额定电压明亮，＞1.1且≤1.2额定电压耀眼，＞1.2额定电压损坏。<byte value="xd"/>
  上述状态只反映电灯发光颜色，不代表发光强度。<byte value="xd"/>
  用选择工具双击可把非断路电灯切换成断路电灯(灯丝烧断)，也可把断路电灯切换成正常电灯。<byte value="xd"/>
  用选择工具右击可把非短路电灯切换成短路电灯，也可把短路电灯切换成正常电灯。<byte value="xd"/>
 (鼠标右击实验区可快速切换到选择工具)</source>
        <translation>  A filament lamp&apos;s resistance rises with its temperature, as a real bulb&apos;s does.<byte value="xd"/>
  Lamp voltage ≤ 1/4 of the rated voltage: not lit; &gt; 1/4 and ≤ 1/2: the filament glows red; &gt; 1/2 and ≤ 3/4: dim; &gt; 3/4 and ≤ 1.1: bright; &gt; 1.1 and ≤ 1.2: dazzling; &gt; 1.2 times the rated voltage: burnt out.<byte value="xd"/>
  These states show only the colour of the light, not its brightness.<byte value="xd"/>
  Double-click a lamp with the select tool to make it open (filament broken), or an open lamp normal again.<byte value="xd"/>
  Right-click a lamp with the select tool to short it, or a shorted lamp normal again.<byte value="xd"/>
 (Right-click the experiment area to go back to the select tool quickly.)</translation>
    </message>
    <message>
        <source>  此电铃不分正负极，通电时电铃内电磁铁吸引金属弹片使弹片末端的小锤敲击铃铛，同时弹片离开电磁铁的电极触点致电磁铁断电失去磁性，于是弹片重新回位又接触电磁铁电极触点使电磁铁再次通电致小锤再次敲击铃铛，周而复始，小锤反复敲击铃铛发出连续铃声。<byte value="xd"/>
  软件默认电铃发声时及不发声时电阻均基本不变。电铃两端电压＜2/3额定电压不发声，≥2/3额定电压时电铃工作发出铃声。</source>
        <translation>  The bell has no + or − terminal. With a current, its electromagnet pulls the springy strip so the hammer strikes the gong; the strip leaves the contact, the magnet loses its current and lets go, the strip springs back to the contact, and so on: the hammer strikes again and again and the bell rings.<byte value="xd"/>
  The bell&apos;s resistance is about the same ringing or not. Below 2/3 of its rated voltage it is silent; from 2/3 it rings.</translation>
    </message>
    <message>
        <source>  教学电阻，可在设置面板中设置自定义电阻值及状态。<byte value="xd"/>
  用选择工具双击可把非断路电阻切换成断路电阻，也可把断路电阻切换成正常电阻。<byte value="xd"/>
  用选择工具右击可把非短路电阻切换成短路电阻，也可把短路电阻切换成正常电阻。<byte value="xd"/>
 (鼠标右击实验区可快速切换到选择工具)</source>
        <translation>  A resistor: set its resistance and state in the panel.<byte value="xd"/>
  Double-click it with the select tool to make it open, or an open resistor normal again.<byte value="xd"/>
  Right-click it with the select tool to short it, or a shorted resistor normal again.<byte value="xd"/>
 (Right-click the experiment area to go back to the select tool quickly.)</translation>
    </message>
    <message>
        <source>  电阻箱可调阻值范围0—9999.9Ω，用选择工具右击电阻箱可显示电阻箱设置窗口，并可操作旋钮。<byte value="xd"/>
 (鼠标右击实验区可快速切换到选择工具)</source>
        <translation>  The resistance box goes from 0 to 9999.9 Ω. Right-click it with the select tool to open its window and turn the knobs.<byte value="xd"/>
 (Right-click the experiment area to go back to the select tool quickly.)</translation>
    </message>
    <message>
        <source>  用选择工具拖动变阻器的动触头可改变动触头位置。<byte value="xd"/>
  在文件菜单中可设置是否显示变阻器的各端点标识。<byte value="xd"/>
 (鼠标右击实验区可快速切换到选择工具)</source>
        <translation>  Drag the rheostat&apos;s slider with the select tool to move it.<byte value="xd"/>
  The File menu sets whether the rheostat&apos;s end marks are shown.<byte value="xd"/>
 (Right-click the experiment area to go back to the select tool quickly.)</translation>
    </message>
    <message>
        <source>  电动机内电流方向决定转动方向，从红接线柱流向蓝接线柱顺时针转，从蓝接线柱流向红接线柱反时针转。<byte value="xd"/>
<byte value="xd"/>
  电压等于零不转，＞0且≤1/3额定电压慢转，＞1/3且≤2/3额定电压中速转，＞2/3额定电压高速转。</source>
        <translation>  The direction of the current sets the way the motor turns: from the red terminal to the blue one it turns clockwise, from blue to red anticlockwise.<byte value="xd"/>
<byte value="xd"/>
  At zero voltage it stands still; above 0 and up to 1/3 of its rated voltage it turns slowly, up to 2/3 at medium speed, above 2/3 fast.</translation>
    </message>
    <message>
        <source>  量程值为电流计的额定电流值，量程和内阻可随意设置。<byte value="xd"/>
  鼠标右击电流计可显示放大的表盘。</source>
        <translation>  The range is the galvanometer&apos;s full-scale current; set the range and the internal resistance freely.<byte value="xd"/>
  Right-click the galvanometer to see its face enlarged.</translation>
    </message>
    <message>
        <source>  量程值为电流表的额定电流值，通用电流表的量程和内阻可随意设置。<byte value="xd"/>
  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成双量程电流表。<byte value="xd"/>
  鼠标右击通用电流表可显示放大的表盘。</source>
        <translation>  The range is the ammeter&apos;s full-scale current; set this ammeter&apos;s range and internal resistance freely.<byte value="xd"/>
  While no wire is connected, change its type in the panel, or double-click it to make it a two-range ammeter.<byte value="xd"/>
  Right-click the ammeter to see its face enlarged.</translation>
    </message>
    <message>
        <source>  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。<byte value="xd"/>
</source>
        <translation>  The range is the ammeter&apos;s full-scale current, at most 3 A; set the internal resistance freely.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  量程值为电流表的额定电流值，当前额定电流为0.6A，内阻可随意设置。<byte value="xd"/>
</source>
        <translation>  The range is the ammeter&apos;s full-scale current, now 0.6 A; set the internal resistance freely.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  量程值为电流表的额定电流值，当前额定电流为3A，内阻可随意设置。<byte value="xd"/>
</source>
        <translation>  The range is the ammeter&apos;s full-scale current, now 3 A; set the internal resistance freely.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  量程值为电压表的额定电压值，通用电压表的量程和内阻可随意设置。<byte value="xd"/>
  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成双量程电压表。<byte value="xd"/>
  鼠标右击通用电压表可显示放大的表盘。</source>
        <translation>  The range is the voltmeter&apos;s full-scale voltage; set this voltmeter&apos;s range and internal resistance freely.<byte value="xd"/>
  While no wire is connected, change its type in the panel, or double-click it to make it a two-range voltmeter.<byte value="xd"/>
  Right-click the voltmeter to see its face enlarged.</translation>
    </message>
    <message>
        <source>  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。<byte value="xd"/>
</source>
        <translation>  The range is the voltmeter&apos;s full-scale voltage, at most 15 V; set the internal resistance freely.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  量程值为电压表的额定电压值，当前额定电压为3V，内阻可随意设置。<byte value="xd"/>
</source>
        <translation>  The range is the voltmeter&apos;s full-scale voltage, now 3 V; set the internal resistance freely.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  量程值为电压表的额定电压值，当前额定电压为15V，内阻可随意设置。<byte value="xd"/>
</source>
        <translation>  The range is the voltmeter&apos;s full-scale voltage, now 15 V; set the internal resistance freely.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  电流档内阻约等于0，电压档内阻无穷大，10KΩ档表内电池为9V，1Ω—1KΩ档表内电池为1.5V。<byte value="xd"/>
  右击多用表可显示放大的多用表窗口以操作各旋钮。<byte value="xd"/>
  只允许用表笔去接触元件接线柱或导线端头，不支持用导线去连接表笔。表笔操作：先点击表笔杆再点击目标点。两表笔针尖接触针尖时为表笔短接，否则两表笔为不接触。</source>
        <translation>  On the current ranges the meter&apos;s resistance is about 0, on the voltage ranges infinite; the 10 kΩ range uses a 9 V battery inside, the 1 Ω to 1 kΩ ranges a 1.5 V one.<byte value="xd"/>
  Right-click the multimeter to open it enlarged and turn its knobs.<byte value="xd"/>
  Touch the probes only on terminals or wire ends; wires cannot be connected to the probes. To use a probe, click its handle, then click where it goes. Probe tips touching each other short the probes; otherwise they are apart.</translation>
    </message>
    <message>
        <source>  软件只模拟发光二极管的单向导通特性和发光特性，导通时电阻约等于零，其他特性均不模拟。<byte value="xd"/>
  发光二极管的长引脚为正极，短引脚为负极。二极管未连接导线时，在设置面板中可更改引脚正负极方向。<byte value="xd"/>
  软件默认只有导线端头或多用表表笔尖与引脚末端相接时才算相连，别的方式均视为不相连。<byte value="xd"/>
  发光二极管颜色可任意设置为以下三种颜色之一：1、红色；2、黄色；3、蓝色。</source>
        <translation>  Only the LED&apos;s one-way conduction and its light are simulated; conducting, its resistance is about zero.<byte value="xd"/>
  The long lead is positive, the short one negative. While no wire is connected, turn the leads round in the panel.<byte value="xd"/>
  A lead is connected only where a wire end or a multimeter probe tip touches its end.<byte value="xd"/>
  The LED can be any of three colours: 1. red; 2. yellow; 3. blue.</translation>
    </message>
    <message>
        <source>  接线柱用于连接导线，为电路中的节点，方便电路分析。</source>
        <translation>  A terminal joins wires: it is a node of the circuit and makes the circuit easier to follow.</translation>
    </message>
    <message>
        <source>  电阻测试台用于研究金属丝电阻与长度、横截面、金属电阻率等因素的关系，软件默认模拟常温下的测试结果。<byte value="xd"/>
  金属丝材料、长度、直径可在设置面板中设置，长度也可通过移动滑块设置。金属丝可设长度≤82.4历米，金属丝可设直径≤6毫米。</source>
        <translation>  The test bench shows how a wire&apos;s resistance depends on its length, cross-section and metal; results are for room temperature.<byte value="xd"/>
  Set the metal, length and diameter in the panel, or the length by moving the slider. Lengths up to 82.4 cm and diameters up to 6 mm.</translation>
    </message>
    <message>
        <source>  电热烧瓶用于探究焦耳定律。<byte value="xd"/>
  烧瓶内装50克煤油，默认常温20摄氏度，温度计刻度从0-80摄氏度，电热丝电阻可在设置面板中随意设置。<byte value="xd"/>
  右击电热烧瓶，可显示温度计局部放大图。双击瓶底电阻值标识可弹出电阻值修改窗口。<byte value="xd"/>
  为节约时间，程序不模拟煤油冷却过程，默认当烧瓶电流为零时，煤油即回到常温20摄氏度。</source>
        <translation>  The heating flask is for investigating Joule&apos;s law.<byte value="xd"/>
  It holds 50 g of paraffin at a room temperature of 20 °C; the thermometer reads 0 to 80 °C; set the heating wire&apos;s resistance freely in the panel.<byte value="xd"/>
  Right-click the flask to see the thermometer enlarged. Double-click the resistance mark at its bottom to change the resistance.<byte value="xd"/>
  To save time the paraffin does not cool slowly: with no current it is back at 20 °C at once.</translation>
    </message>
    <message>
        <source>  用选择工具双击绘图区开关可改变开关的开合状态。<byte value="xd"/>
</source>
        <translation>  Double-click a switch with the select tool to open or close it.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。<byte value="xd"/>
</source>
        <translation>  Double-click one side of a two-way switch with the select tool to change that side.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  如果变阻器非动触头接线柱一端空置，用选择工具双击此变阻器可将空置端切换成隐藏或显示。<byte value="xd"/>
</source>
        <translation>  When one fixed end of a rheostat is unused, double-click the rheostat with the select tool to hide or show that end.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>放置元件：如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。<byte value="xd"/>
停止放置：右击实验区可停止放置，并切换到选择工具。 移动元件：用选择工具将实验区某元件直接拖放到目标处。</source>
        <translation>Placing parts: click a part&apos;s button in the parts box (if it is not down already), then click in the experiment area to put the part there.<byte value="xd"/>
Stopping: right-click the experiment area to stop placing and go back to the select tool.   Moving parts: drag a part with the select tool.</translation>
    </message>
    <message>
        <source>本课堂任务不能添加或删除元件，请用实验区中已有的元件完成任务。</source>
        <translation>This lesson lets no part be added or deleted: do its tasks with the parts in the experiment area.</translation>
    </message>
    <message>
        <source>颜料刷子用法：导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头可更改其颜色。<byte value="xd"/>
取消颜料刷子：在实验区右击鼠标可切换到选择工具。</source>
        <translation>Paint brush: with none of the Wire, Note and Arrow buttons down, click the colour bar with the brush tip to pick a colour, then click a wire, note or arrow with the brush to give it that colour.<byte value="xd"/>
To put the brush away: right-click the experiment area to go back to the select tool.</translation>
    </message>
    <message>
        <source>√图标代表可隐藏参数处于显示状态，双击可切换成？图标      ？图标代表可隐藏参数处于隐藏状态，双击可切换成√图标</source>
        <translation>The √ icon means the hideable values are shown; double-click it to switch to ?.      The ? icon means the hideable values are hidden; double-click it to switch to √.</translation>
    </message>
    <message>
        <source>  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。<byte value="xd"/>
  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。<byte value="xd"/>
  鼠标右击双量程电流表可显示放大的表盘。<byte value="xd"/>
  电流表未连接导线时，用选择工具双击可随意切换电流表类型。</source>
        <translation>  The range is the ammeter&apos;s full-scale current, at most 3 A; set the internal resistance freely.<byte value="xd"/>
  When one positive terminal of a two-range ammeter has a wire, the other cannot take one.<byte value="xd"/>
  Right-click a two-range ammeter to see its face enlarged.<byte value="xd"/>
  While no wire is connected, double-click the ammeter with the Select tool to change its type.</translation>
    </message>
    <message>
        <source>  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。<byte value="xd"/>
  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。<byte value="xd"/>
  鼠标右击双量程电压表可显示放大的表盘。<byte value="xd"/>
  电压表未连接导线时，用选择工具双击可随意切换电压表类型。</source>
        <translation>  The range is the voltmeter&apos;s full-scale voltage, at most 15 V; set the internal resistance freely.<byte value="xd"/>
  When one positive terminal of a two-range voltmeter has a wire, the other cannot take one.<byte value="xd"/>
  Right-click a two-range voltmeter to see its face enlarged.<byte value="xd"/>
  While no wire is connected, double-click the voltmeter with the Select tool to change its type.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>提示：电路畅通。</source>
        <translation>Hint: the circuit is complete.</translation>
    </message>
    <message>
        <source>提示：电源没有形成回路。</source>
        <translation>Hint: the battery is not in a complete circuit.</translation>
    </message>
    <message>
        <source>错误：电源正负极短接！</source>
        <translation>Error: the battery is short-circuited!</translation>
    </message>
    <message>
        <source>提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。</source>
        <translation>Hint: this circuit is beyond what the program can solve at present; later versions will solve more circuits.</translation>
    </message>
    <message>
        <source>提示：多用表两表笔间电路超出程序目前的运算能力，计划以后升级支持更多的电路运算。</source>
        <translation>Hint: the circuit between the multimeter&apos;s probes is beyond what the program can solve at present; later versions will solve more circuits.</translation>
    </message>
    <message>
        <source>%1实际电流超出测量范围！</source>
        <translation>%1: the current is outside the range!</translation>
    </message>
    <message>
        <source>%1实际电流超出了测量范围！</source>
        <translation>%1: the current is over the range!</translation>
    </message>
    <message>
        <source>%1实际电流为%2安培</source>
        <translation>%1: current %2 A.</translation>
    </message>
    <message>
        <source>%1的电流方向与默认方向相反，无法测出电流值！</source>
        <translation>%1: the current flows the wrong way through the meter and cannot be read!</translation>
    </message>
    <message>
        <source>%1负极电势大于正极电势，无法测出电压值！</source>
        <translation>%1: the negative terminal is at a higher potential than the positive one, so the voltage cannot be read!</translation>
    </message>
    <message>
        <source>%1两端电压超出了测量范围！</source>
        <translation>%1: the voltage is over the range!</translation>
    </message>
    <message>
        <source>%1两端实际电压为%2伏特</source>
        <translation>%1: voltage %2 V.</translation>
    </message>
    <message>
        <source>%1两端电压超出了当前档位测量范围！</source>
        <translation>%1: the voltage is over the selected range!</translation>
    </message>
    <message>
        <source>%1实际电流超出了当前档位测量范围！</source>
        <translation>%1: the current is over the selected range!</translation>
    </message>
    <message>
        <source>%1两表笔之间元件的实际电阻为无穷大</source>
        <translation>%1: the resistance between the probes is infinite.</translation>
    </message>
    <message>
        <source>%1两表笔之间元件的实际电阻为%2欧姆</source>
        <translation>%1: resistance between the probes %2 Ω.</translation>
    </message>
    <message>
        <source>%1某端空接。</source>
        <translation>%1: a probe is not connected.</translation>
    </message>
    <message>
        <source>已隐藏电路提示，双击提示栏恢复显示。</source>
        <translation>Circuit hints are hidden; double-click the hint box to show them again.</translation>
    </message>
    <message>
        <source>%1某端空接或者与无效电路连接。</source>
        <translation>%1: a terminal is unconnected or connected to no working circuit.</translation>
    </message>
    <message>
        <source>（本电路含复杂结构，已用节点电压法求解。）</source>
        <translation>(This circuit is complex and was solved by the node-voltage method.)</translation>
    </message>
    <message>
        <source>提示：%1</source>
        <translation>Hint: %1</translation>
    </message>
</context>
<context>
    <name>Kind</name>
    <message>
        <source>电源%1</source>
        <translation>Battery %1</translation>
    </message>
    <message>
        <source>开关%1</source>
        <translation>Switch %1</translation>
    </message>
    <message>
        <source>电灯%1</source>
        <translation>Lamp %1</translation>
    </message>
    <message>
        <source>电阻%1</source>
        <translation>Resistor %1</translation>
    </message>
    <message>
        <source>变阻器%1</source>
        <translation>Rheostat %1</translation>
    </message>
    <message>
        <source>电动机%1</source>
        <translation>Motor %1</translation>
    </message>
    <message>
        <source>理想电流表%1</source>
        <translation>Ideal Ammeter %1</translation>
    </message>
    <message>
        <source>电流表%1</source>
        <translation>Ammeter %1</translation>
    </message>
    <message>
        <source>理想电压表%1</source>
        <translation>Ideal Voltmeter %1</translation>
    </message>
    <message>
        <source>电压表%1</source>
        <translation>Voltmeter %1</translation>
    </message>
    <message>
        <source>理想电流计%1</source>
        <translation>Ideal Galvanometer %1</translation>
    </message>
    <message>
        <source>电阻箱%1</source>
        <translation>Resistance Box %1</translation>
    </message>
    <message>
        <source>多用表%1</source>
        <translation>Multimeter %1</translation>
    </message>
    <message>
        <source>双掷开关%1</source>
        <translation>Two-Way Switch %1</translation>
    </message>
    <message>
        <source>电铃%1</source>
        <translation>Bell %1</translation>
    </message>
    <message>
        <source>二极管%1</source>
        <translation>Diode %1</translation>
    </message>
    <message>
        <source>接线柱%1</source>
        <translation>Terminal %1</translation>
    </message>
    <message>
        <source>温变电灯%1</source>
        <translation>Filament Lamp %1</translation>
    </message>
    <message>
        <source>电阻测试%1</source>
        <translation>Resistance Test %1</translation>
    </message>
    <message>
        <source>电热烧瓶%1</source>
        <translation>Heating Flask %1</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <extracomment>A part&apos;s label and, in brackets, its name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>电表读数在范围内</source>
        <translation>Meter reading in a range</translation>
    </message>
    <message>
        <source>电灯发光</source>
        <translation>Lamp lit</translation>
    </message>
    <message>
        <source>电灯不亮</source>
        <translation>Lamp not lit</translation>
    </message>
    <message>
        <source>电灯烧坏</source>
        <translation>Lamp burnt out</translation>
    </message>
    <message>
        <source>开关闭合</source>
        <translation>Switch closed</translation>
    </message>
    <message>
        <source>开关断开</source>
        <translation>Switch open</translation>
    </message>
    <message>
        <source>电动机转动</source>
        <translation>Motor turning</translation>
    </message>
    <message>
        <source>电动机顺时针转动</source>
        <translation>Motor turning clockwise</translation>
    </message>
    <message>
        <source>电动机反时针转动</source>
        <translation>Motor turning anticlockwise</translation>
    </message>
    <message>
        <source>电铃响</source>
        <translation>Bell ringing</translation>
    </message>
    <message>
        <source>两个元件串联</source>
        <translation>Two parts in series</translation>
    </message>
    <message>
        <source>两个元件并联</source>
        <translation>Two parts in parallel</translation>
    </message>
    <message>
        <source>某种元件的个数不少于</source>
        <translation>Minimum count of one kind of part</translation>
    </message>
    <message>
        <source>电表</source>
        <translation>meter</translation>
    </message>
    <message>
        <source>{part}的读数在{low}～{high}之间</source>
        <extracomment>{part kind} and {part} name the meter by its kind and label (&quot;voltmeter V1&quot;).</extracomment>
        <translation>Make {part kind} {part} read between {low} and {high}</translation>
    </message>
    <message>
        <source>电灯</source>
        <translation>lamp</translation>
    </message>
    <message>
        <source>使电灯{part}发光</source>
        <translation>Make lamp {part} light up</translation>
    </message>
    <message>
        <source>使电灯{part}不亮</source>
        <translation>Make lamp {part} go out</translation>
    </message>
    <message>
        <source>使电灯{part}烧坏</source>
        <translation>Make lamp {part} burn out</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>switch</translation>
    </message>
    <message>
        <source>闭合开关{part}</source>
        <translation>Close switch {part}</translation>
    </message>
    <message>
        <source>断开开关{part}</source>
        <translation>Open switch {part}</translation>
    </message>
    <message>
        <source>电动机</source>
        <translation>motor</translation>
    </message>
    <message>
        <source>使电动机{part}转动</source>
        <translation>Make motor {part} turn</translation>
    </message>
    <message>
        <source>使电动机{part}顺时针转动</source>
        <translation>Make motor {part} turn clockwise</translation>
    </message>
    <message>
        <source>使电动机{part}反时针转动</source>
        <translation>Make motor {part} turn anticlockwise</translation>
    </message>
    <message>
        <source>电铃</source>
        <translation>bell</translation>
    </message>
    <message>
        <source>使电铃{part}响</source>
        <translation>Make bell {part} ring</translation>
    </message>
    <message>
        <source>元件</source>
        <translation>part</translation>
    </message>
    <message>
        <source>{part}与{other}串联</source>
        <extracomment>{part kind} {part} and {other kind} {other} name two parts by kind and label (&quot;lamp L1&quot;).</extracomment>
        <translation>Connect {part kind} {part} in series with {other kind} {other}</translation>
    </message>
    <message>
        <source>{part}与{other}并联</source>
        <extracomment>{part kind} {part} and {other kind} {other} name two parts by kind and label (&quot;lamp L1&quot;).</extracomment>
        <translation>Connect {part kind} {part} in parallel with {other kind} {other}</translation>
    </message>
    <message>
        <source>电路中至少有{count}个{kind}</source>
        <translation>Put at least {count} {kind} in the circuit</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1，%2个</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>完成数</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>这是课堂任务文件，不是实验文件</source>
        <translation>This is a lesson file, not an experiment file</translation>
    </message>
    <message>
        <source>实验文件中没有元件：%1</source>
        <translation>The experiment file holds no parts: %1</translation>
    </message>
    <message>
        <source>实验中没有%1</source>
        <translation>The experiment has no %1</translation>
    </message>
    <message>
        <source>请选择另一个元件</source>
        <translation>Choose the other part</translation>
    </message>
    <message>
        <source>两个元件不能是同一个</source>
        <translation>The two parts cannot be the same part</translation>
    </message>
    <message>
        <source>%1在任务中出现了两次</source>
        <translation>%1 appears twice in the task</translation>
    </message>
    <message>
        <source>读数上限不能小于下限</source>
        <translation>The upper reading cannot be below the lower one</translation>
    </message>
    <message>
        <source>请先把%1的选择开关转到要读的挡位</source>
        <translation>Turn the selector of %1 to the range to read first</translation>
    </message>
    <message>
        <source>请填写课堂任务的标题</source>
        <translation>Give the lesson a title</translation>
    </message>
    <message>
        <source>标题中不能有换行符、制表符等控制字符</source>
        <translation>The title cannot hold a line break, a tab or another control character</translation>
    </message>
    <message>
        <source>任务说明中不能有换行符、制表符等控制字符</source>
        <translation>The task&apos;s text cannot hold a line break, a tab or another control character</translation>
    </message>
    <message>
        <source>课堂任务文件已损坏（%1）。</source>
        <extracomment>A lesson file holds what the lesson editor refuses; %1 says what.</extracomment>
        <translation>The lesson file is damaged (%1).</translation>
    </message>
    <message>
        <source>课堂任务文件已损坏：内容与保存时记下的校验值不符。</source>
        <translation>The lesson file is damaged: its contents do not match the checksum saved with them.</translation>
    </message>
    <message>
        <source>第%1个任务：%2</source>
        <translation>Task %1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>这些任务所说的元件不在实验中：%1</source>
        <translation>These tasks name parts that are not in the experiment: %1</translation>
    </message>
    <message>
        <source>学生在本课堂任务的限制下无法完成这些任务：%1</source>
        <translation>Under this lesson's locks, pupils cannot complete these tasks: %1</translation>
    </message>
    <message>
        <source>学生无法同时完成这些任务：%1</source>
        <translation>Pupils cannot complete these tasks at the same time: %1</translation>
    </message>
    <message>
        <source>未能检查：%1</source>
        <translation>Not checked: %1</translation>
    </message>
    <message>
        <source>“%1”（%2）</source>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <source>可试的设置太多</source>
        <translation>too many settings to try</translation>
    </message>
    <message>
        <source>参数可以修改</source>
        <translation>the parameters may be changed</translation>
    </message>
    <message>
        <source>调节时有电灯烧坏</source>
        <translation>a lamp burns as a value is set</translation>
    </message>
    <message>
        <source>无法沿可调的阻值逐档查找</source>
        <translation>cannot be searched step by step along a value the hand sets</translation>
    </message>
    <message>
        <source>能否与其他任务同时完成</source>
        <translation>whether it can be done together with the other tasks</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1只能显示%2的读数</source>
        <translation>%1 can only show readings of %2</translation>
    </message>
    <message>
        <source>个数至少为1：至少0个总已满足，学生无事可做</source>
        <translation>The number must be at least 1: at least 0 is always met, leaving the pupils nothing to do</translation>
    </message>
    <message>
        <source>草稿取代了课堂任务“%1”：它的锁定不再有效，任务不再打勾。</source>
        <translation>This draft has taken the place of the lesson “%1”: its locks no longer hold and its tasks are no longer ticked.</translation>
    </message>
    <message>
        <source>实验现在就已完成全部任务，学生无事可做。</source>
        <translation>The experiment already meets every task: the pupils have nothing to do.</translation>
    </message>
    <message>
        <source>不能添加或删除元件</source>
        <translation>No adding or deleting parts</translation>
    </message>
    <message>
        <source>不能改动导线</source>
        <translation>No changing wires</translation>
    </message>
    <message>
        <source>不能移动元件</source>
        <translation>No moving parts</translation>
    </message>
    <message>
        <source>不能修改参数</source>
        <translation>No changing values</translation>
    </message>
    <message>
        <source>草稿：已保存为 %1</source>
        <translation>Draft: saved as %1</translation>
    </message>
    <message>
        <source>任务完成：%1</source>
        <translation>Task done: %1</translation>
    </message>
    <message>
        <source>任务未完成：%1</source>
        <translation>Task no longer done: %1</translation>
    </message>
    <message>
        <source>%1：已完成</source>
        <translation>%1: done</translation>
    </message>
    <message>
        <source>%1：未完成</source>
        <translation>%1: not done</translation>
    </message>
    <message>
        <source>本课堂任务的全部任务都已完成！</source>
        <translation>Every task of this lesson is done!</translation>
    </message>
    <message>
        <source>草稿：尚未保存</source>
        <translation>Draft: not saved yet</translation>
    </message>
    <message>
        <source>课堂任务文件已损坏或不完整。</source>
        <translation>The lesson file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>这不是课堂任务文件。</source>
        <translation>This is not a lesson file.</translation>
    </message>
    <message>
        <source>课堂任务文件的版本不受本程序支持：%1</source>
        <translation>This program does not support lesson files of version %1</translation>
    </message>
    <message>
        <source>课堂任务文件中的实验无法读取。</source>
        <translation>The experiment in the lesson file cannot be read.</translation>
    </message>
    <message>
        <source>课堂任务文件中有本程序不认识的检查：%1</source>
        <translation>The lesson file has a check this program does not know: %1</translation>
    </message>
    <message>
        <source>课堂任务文件中有本程序不认识的元件种类：%1</source>
        <translation>The lesson file has a kind of part this program does not know: %1</translation>
    </message>
    <message>
        <source>无法打开课堂任务文件：%1</source>
        <translation>Cannot open the lesson file: %1</translation>
    </message>
    <message>
        <source>课堂任务中的实验文件已损坏，只读出了其中一部分：现作为普通实验打开，不加任何限制。</source>
        <translation>The lesson&apos;s experiment is damaged and only part of it could be read: it opens as a plain experiment, with no locks.</translation>
    </message>
    <message>
        <source>%1～%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>本课堂任务不允许添加元件。</source>
        <translation>This lesson does not allow adding parts.</translation>
    </message>
    <message>
        <source>本课堂任务不允许删除元件。</source>
        <translation>This lesson does not allow deleting parts.</translation>
    </message>
    <message>
        <source>本课堂任务不允许删除说明文字。</source>
        <translation>This lesson does not allow deleting its notes.</translation>
    </message>
    <message>
        <source>本课堂任务不允许改动导线。</source>
        <translation>This lesson does not allow changing wires.</translation>
    </message>
    <message>
        <source>本课堂任务不允许移动元件。</source>
        <translation>This lesson does not allow moving parts.</translation>
    </message>
    <message>
        <source>本课堂任务不允许修改参数。</source>
        <translation>This lesson does not allow changing values.</translation>
    </message>
    <message>
        <source>%1接在%2的接线柱上，导线不能改动：读数超过%2时指针超出刻度，不算完成</source>
        <translation>%1 is wired to its %2 terminal and the wires are locked: above %2 the needle is off the scale and the reading never counts</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>Lesson editor</name>
    <message>
        <source>添加任务不可用：%1</source>
        <translation>Add Task is unavailable: %1</translation>
    </message>
    <message>
        <source>已添加任务：%1</source>
        <translation>Task added: %1</translation>
    </message>
    <message>
        <source>已改正：%1</source>
        <extracomment>A slip or warning (%1) the editor showed is gone.</extracomment>
        <translation>Resolved: %1</translation>
    </message>
    <message>
        <source>已修改任务：%1</source>
        <translation>Task changed: %1</translation>
    </message>
    <message>
        <source>已删除任务：%1</source>
        <translation>Task deleted: %1</translation>
    </message>
    <message>
        <source>已上移任务：%1</source>
        <translation>Task moved up: %1</translation>
    </message>
    <message>
        <source>已下移任务：%1</source>
        <translation>Task moved down: %1</translation>
    </message>
    <message>
        <source>新建课堂任务</source>
        <translation>New Lesson</translation>
    </message>
    <message>
        <source>修改课堂任务</source>
        <translation>Edit Lesson</translation>
    </message>
    <message>
        <source>标题：</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>学生不能做的事</source>
        <translation>What pupils may not do</translation>
    </message>
    <message>
        <source>任务</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>任务：</source>
        <translation>Tasks:</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>删除任务</source>
        <translation>Delete Task</translation>
    </message>
    <message>
        <source>新任务</source>
        <translation>New Task</translation>
    </message>
    <message>
        <source>检查：</source>
        <translation>Check:</translation>
    </message>
    <message>
        <source>元件：</source>
        <translation>Part:</translation>
    </message>
    <message>
        <source>另一元件：</source>
        <translation>Other part:</translation>
    </message>
    <message>
        <source>同时检查：</source>
        <translation>Also checks:</translation>
    </message>
    <message>
        <source>读数不小于：</source>
        <translation>Reading at least:</translation>
    </message>
    <message>
        <source>读数不大于：</source>
        <translation>Reading at most:</translation>
    </message>
    <message>
        <source>元件种类：</source>
        <translation>Kind of part:</translation>
    </message>
    <message>
        <source>个数不少于：</source>
        <translation>At least:</translation>
    </message>
    <message>
        <source>任务文字：</source>
        <translation>Task text:</translation>
    </message>
    <message>
        <source>添加任务</source>
        <translation>Add Task</translation>
    </message>
    <message>
        <source>修改任务</source>
        <translation>Change Task</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>示例实验</source>
        <translation>Example Experiments</translation>
    </message>
    <message>
        <source>课堂</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <source>课堂任务</source>
        <translation>Lesson Tasks</translation>
    </message>
    <message>
        <source>新建课堂任务…</source>
        <translation>New Lesson…</translation>
    </message>
    <message>
        <source>修改课堂任务…</source>
        <translation>Edit Lesson…</translation>
    </message>
    <message>
        <source>保存课堂任务…</source>
        <translation>Save Lesson…</translation>
    </message>
    <message>
        <source>打开课堂任务…</source>
        <translation>Open Lesson…</translation>
    </message>
    <message>
        <source>关闭课堂任务</source>
        <translation>Close Lesson</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>开始新的实验</source>
        <translation>New Experiment</translation>
    </message>
    <message>
        <source>打开实验文件</source>
        <translation>Open Experiment…</translation>
    </message>
    <message>
        <source>保存当前实验</source>
        <translation>Save Experiment</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help Contents</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>电灯丝烧断效果</source>
        <translation>Burnt-Out Lamp</translation>
    </message>
    <message>
        <source>灯泡发黑（默认）</source>
        <translation>Bulb Turns Black (Default)</translation>
    </message>
    <message>
        <source>灯泡外观无变化</source>
        <translation>Bulb Looks Unchanged</translation>
    </message>
    <message>
        <source>导线粗细设置</source>
        <translation>Wire Thickness</translation>
    </message>
    <message>
        <source>特粗</source>
        <translation>Extra Thick</translation>
    </message>
    <message>
        <source>粗</source>
        <translation>Thick</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>细</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>元件标签显隐</source>
        <translation>Part Labels</translation>
    </message>
    <message>
        <source>显示元件标签</source>
        <translation>Show Part Labels</translation>
    </message>
    <message>
        <source>隐藏元件标签</source>
        <translation>Hide Part Labels</translation>
    </message>
    <message>
        <source>变阻器标识显隐</source>
        <translation>Rheostat Marks</translation>
    </message>
    <message>
        <source>隐藏全部标识</source>
        <translation>Hide All Marks</translation>
    </message>
    <message>
        <source>只显动触头标识</source>
        <translation>Show Slider Mark Only</translation>
    </message>
    <message>
        <source>显示全部标识</source>
        <translation>Show All Marks</translation>
    </message>
    <message>
        <source>指针调零与否</source>
        <translation>Meter Zeroing</translation>
    </message>
    <message>
        <source>已调零免操作</source>
        <translation>Meters Already Zeroed</translation>
    </message>
    <message>
        <source>需手动调零</source>
        <translation>Zero Meters by Hand</translation>
    </message>
    <message>
        <source>短路提示设置</source>
        <translation>Short-Circuit Warning</translation>
    </message>
    <message>
        <source>仅文字提示</source>
        <translation>Text Only</translation>
    </message>
    <message>
        <source>文字提示加着火效果</source>
        <translation>Text and Fire</translation>
    </message>
    <message>
        <source>复杂电路求解设置</source>
        <translation>Solving Complex Circuits</translation>
    </message>
    <message>
        <source>节点电压法求解</source>
        <translation>Solve by Node Voltages</translation>
    </message>
    <message>
        <source>仅用化简求解</source>
        <translation>Simplification Only</translation>
    </message>
    <message>
        <source>读数显示</source>
        <translation>Meter Readings</translation>
    </message>
    <message>
        <source>按原样显示</source>
        <translation>Show All Digits</translation>
    </message>
    <message>
        <source>保留四位有效数字</source>
        <translation>Four Significant Figures</translation>
    </message>
    <message>
        <source>电流动画</source>
        <translation>Current Animation</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>电流方向</source>
        <translation>Conventional Current</translation>
    </message>
    <message>
        <source>电子移动方向</source>
        <translation>Electron Flow</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>开始新的手绘</source>
        <translation>New Drawing</translation>
    </message>
    <message>
        <source>打开手绘文件</source>
        <translation>Open Drawing…</translation>
    </message>
    <message>
        <source>保存手绘文件</source>
        <translation>Save Drawing</translation>
    </message>
    <message>
        <source>保存当前手绘图</source>
        <translation>Save Drawing as Picture…</translation>
    </message>
    <message>
        <source>生成简化电路图</source>
        <translation>Simplified Circuit Diagram</translation>
    </message>
    <message>
        <source>电表电动机画法</source>
        <translation>Meter and Motor Symbols</translation>
    </message>
    <message>
        <source>元件名写在圆圈内</source>
        <translation>Name Inside the Circle</translation>
    </message>
    <message>
        <source>元件名写在圆圈外</source>
        <translation>Name Outside the Circle</translation>
    </message>
    <message>
        <source>电表正负极显隐</source>
        <translation>Meter Poles</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>显示正负极</source>
        <translation>Show + and −</translation>
    </message>
    <message>
        <source>隐藏正负极</source>
        <translation>Hide + and −</translation>
    </message>
    <message>
        <source>元件名标签显隐</source>
        <translation>Symbol Names</translation>
    </message>
    <message>
        <source>显示元件名</source>
        <translation>Show Names</translation>
    </message>
    <message>
        <source>隐藏元件名</source>
        <translation>Hide Names</translation>
    </message>
    <message>
        <source>手绘习惯设置</source>
        <translation>Drawing Preferences</translation>
    </message>
    <message>
        <source>一键恢复默认值</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>连线…</source>
        <translation>Wire…</translation>
    </message>
    <message>
        <source>电路概况</source>
        <translation>Circuit summary</translation>
    </message>
    <message>
        <source>键盘操作</source>
        <translation>Keyboard</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>课堂任务草稿尚未保存，是否保存？</source>
        <translation>The lesson draft has not been saved. Save it?</translation>
    </message>
    <message>
        <source>文件名太长：这个文件名有%1字节，系统最多允许%2字节（一个汉字占3字节）。</source>
        <translation>The file name is too long: it has %1 bytes, and the system allows at most %2 (a Chinese character takes 3).</translation>
    </message>
    <message>
        <source>无法保存课堂任务：%1</source>
        <translation>Cannot save the lesson: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>课堂任务</source>
        <translation>Lesson Tasks</translation>
    </message>
    <message>
        <source>无法打印。</source>
        <translation>Cannot print.</translation>
    </message>
    <message>
        <source>无法打印到文件：%1</source>
        <translation>Cannot print to the file: %1</translation>
    </message>
    <message>
        <source>当前实验已修改，是否保存？</source>
        <translation>The experiment has changed. Save it?</translation>
    </message>
    <message>
        <source>当前手绘图已修改，是否保存？</source>
        <translation>The drawing has changed. Save it?</translation>
    </message>
    <message>
        <source>输出文件不能与输入文件相同：%1</source>
        <translation>The output file cannot be the input file: %1</translation>
    </message>
    <message>
        <source>无法保存文件：%1<byte value="xd"/>
%2<byte value="xd"/>
要另存为其他文件吗？</source>
        <translation>Cannot save the file: %1<byte value="xd"/>
%2<byte value="xd"/>
Save it as another file?</translation>
    </message>
    <message>
        <source>文件名中有无法识别的字符：%1</source>
        <translation>The file name holds characters that cannot be read: %1</translation>
    </message>
    <message>
        <source>仍要保存吗？</source>
        <translation>Save anyway?</translation>
    </message>
    <message>
        <source>无法保存课堂任务文件：%1<byte value="xd"/>
%2<byte value="xd"/>
要另存为其他文件吗？</source>
        <translation>Cannot save the lesson file: %1<byte value="xd"/>
%2<byte value="xd"/>
Save it as another file?</translation>
    </message>
    <message>
        <source>不是普通文件（%1），无法打开：%2</source>
        <translation>Not a regular file (%1), cannot open: %2</translation>
    </message>
    <message>
        <source>特殊文件</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>命名管道</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>套接字</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>已用完磁盘配额</source>
        <translation>The disk quota is used up</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>没有写入的权限</source>
        <translation>No permission to write</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>The disk could not be read or written</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>文件夹不存在：%1</source>
        <translation>The folder does not exist: %1</translation>
    </message>
    <message>
        <source>文件夹不可写：%1</source>
        <translation>The folder is not writable: %1</translation>
    </message>
    <message>
        <source>已有同名的文件夹</source>
        <translation>A folder of that name is there</translation>
    </message>
    <message>
        <source>文件是只读的</source>
        <translation>The file is read-only</translation>
    </message>
    <message>
        <source>成功保存实物图，是否查看？</source>
        <translation>The experiment picture was saved. Open it?</translation>
    </message>
    <message>
        <source>成功保存手绘图，是否查看？</source>
        <translation>The drawing picture was saved. Open it?</translation>
    </message>
    <message>
        <source>成功保存电路图片，是否查看？</source>
        <translation>The diagram picture was saved. Open it?</translation>
    </message>
    <message>
        <source>不支持的图片格式：%1</source>
        <translation>Unsupported picture format: %1</translation>
    </message>
    <message>
        <source>图片太大：%1 × %2 像素，位图最多 %3 像素。<byte value="xd"/>
请保存为 SVG 或 PDF 格式，矢量图形不受大小限制。</source>
        <translation>The picture is too large: %1 × %2 pixels, and a bitmap holds at most %3 pixels.<byte value="xd"/>
Save it as SVG or PDF: vector pictures have no size limit.</translation>
    </message>
    <message>
        <source>无法保存图片文件：%1<byte value="xd"/>
%2</source>
        <translation>Cannot save the picture file: %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>无法生成图片</source>
        <translation>The picture could not be made</translation>
    </message>
    <message>
        <source>无法保存图片文件：%1<byte value="xd"/>
%2<byte value="xd"/>
要另存为其他文件吗？</source>
        <translation>Cannot save the picture file: %1<byte value="xd"/>
%2<byte value="xd"/>
Save it as another file?</translation>
    </message>
    <message>
        <source>文件太大（超过%1MB），无法打开：%2</source>
        <translation>The file is too large (over %1 MB) to open: %2</translation>
    </message>
    <message>
        <source>无法打开文件（文件不存在、无法读取或已损坏）：%1</source>
        <translation>Cannot open the file (it does not exist, cannot be read or is damaged): %1</translation>
    </message>
    <message>
        <source>文件已损坏，只读出了其中一部分：%1</source>
        <translation>The file is damaged: only part of it could be read: %1</translation>
    </message>
    <message>
        <source>这是以前版本的实验文件，3.7版后不再兼容。</source>
        <translation>This experiment file comes from an old version; files before version 3.7 can no longer be read.</translation>
    </message>
    <message>
        <source>这是以前版本的手绘文件，3.7版后不再兼容。</source>
        <translation>This drawing file comes from an old version; files before version 3.7 can no longer be read.</translation>
    </message>
    <message>
        <source>手绘电路图目前只支持一个电源。</source>
        <translation>A hand-drawn circuit can have only one battery for now.</translation>
    </message>
    <message>
        <source>当前箭刃长对应的箭柄粗上限值为%1。</source>
        <translation>With this head length the shaft can be at most %1 wide.</translation>
    </message>
    <message>
        <source>没有可以打开这个文件的程序。文件保存在：
%1</source>
        <translation>No program can open this file. It is saved at:
%1</translation>
    </message>
    <message>
        <source>没有元件与电源相连，与电源相连的电路，程序才画出电路图。</source>
        <translation>No part is connected to the battery. The program draws the diagram of the circuit connected to the battery.</translation>
    </message>
    <message>
        <source>您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。</source>
        <translation>The circuit you designed is beyond what the program can draw. Contact the program&apos;s author if you need it.</translation>
    </message>
    <message>
        <source>程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。</source>
        <translation>The program lets a probe touch a wire&apos;s end, but a wire cannot be connected to a probe.</translation>
    </message>
    <message>
        <source>程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。</source>
        <translation>An experiment can have only one battery. You can change its type or values in the settings panel.</translation>
    </message>
    <message>
        <source>程序目前只支持一个多用表的实验。</source>
        <translation>An experiment can have only one multimeter.</translation>
    </message>
    <message>
        <source>程序目前只支持一个二极管的实验。</source>
        <translation>An experiment can have only one diode.</translation>
    </message>
    <message>
        <source>程序目前只支持一个变阻电灯的实验。</source>
        <translation>An experiment can have only one filament lamp.</translation>
    </message>
    <message>
        <source>程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。</source>
        <translation>A probe may only touch a wire&apos;s end; a wire cannot be connected to a probe.</translation>
    </message>
    <message>
        <source>有些内容离得太远，缩小到%1仍无法全部显示，其余部分可用滚动条查看。</source>
        <translation>Some of the drawing lies too far out to show whole even at %1; the scroll bars reach the rest.</translation>
    </message>
</context>
<context>
    <name>Meter</name>
    <message>
        <source>电阻箱设置面板—%1</source>
        <translation>Resistance Box Settings — %1</translation>
    </message>
    <message>
        <source>%1设置面板</source>
        <translation>%1 Settings</translation>
    </message>
    <message>
        <source>当前阻值为：%1Ω， 把旋钮数字拖转到另一位置可改变电阻值。</source>
        <translation>Resistance: %1 Ω. Drag a knob&apos;s figure round to another position to change it.</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>左侧极性(L)：</source>
        <translation>Left pole:</translation>
    </message>
    <message>
        <source>元件状态(C)：</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>节数(Ν)：</source>
        <translation>Cells:</translation>
    </message>
    <message>
        <source>高能电池</source>
        <translation>Power Supply</translation>
    </message>
    <message>
        <source>干电池</source>
        <translation>Dry Cells</translation>
    </message>
    <message>
        <source>蓄电池</source>
        <translation>Lead-Acid Cells</translation>
    </message>
    <message>
        <source>前方电极(F)：</source>
        <translation>Front electrode:</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>双掷开关</source>
        <translation>Two-Way Switch</translation>
    </message>
    <message>
        <source>常规电灯</source>
        <translation>Ordinary Lamp</translation>
    </message>
    <message>
        <source>变阻电灯</source>
        <translation>Filament Lamp</translation>
    </message>
    <message>
        <source>内击式直流电铃</source>
        <translation>DC Electric Bell</translation>
    </message>
    <message>
        <source>教学电阻</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>电阻箱</source>
        <translation>Resistance Box</translation>
    </message>
    <message>
        <source>变阻器</source>
        <translation>Rheostat</translation>
    </message>
    <message>
        <source>电动机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>额定功率(W)：</source>
        <translation>Rating (W):</translation>
    </message>
    <message>
        <source>灵敏电流计</source>
        <translation>Galvanometer</translation>
    </message>
    <message>
        <source>通用电流表</source>
        <translation>Ammeter</translation>
    </message>
    <message>
        <source>双量程电流表</source>
        <translation>Two-Range Ammeter</translation>
    </message>
    <message>
        <source>通用电压表</source>
        <translation>Voltmeter</translation>
    </message>
    <message>
        <source>双量程电压表</source>
        <translation>Two-Range Voltmeter</translation>
    </message>
    <message>
        <source>多用表</source>
        <translation>Multimeter</translation>
    </message>
    <message>
        <source>发光二极管</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>颜色(C)：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>接线柱</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>电阻测试台</source>
        <translation>Resistance Test Bench</translation>
    </message>
    <message>
        <source>金属丝：</source>
        <translation>Wire:</translation>
    </message>
    <message>
        <source>长度（cm)：</source>
        <translation>Length (cm):</translation>
    </message>
    <message>
        <source>直径（mm)：</source>
        <translation>Diameter (mm):</translation>
    </message>
    <message>
        <source>电热烧瓶</source>
        <translation>Flask</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>断路</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>短路</source>
        <translation>Shorted</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>镍铬合金丝</source>
        <translation>Nichrome</translation>
    </message>
    <message>
        <source>铜镍合金丝</source>
        <translation>Constantan</translation>
    </message>
    <message>
        <source>铁丝</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>铝丝</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>铜丝</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>电流表</source>
        <translation>Ammeter</translation>
    </message>
    <message>
        <source>电压表</source>
        <translation>Voltmeter</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>电阻(Ω)：</source>
        <translation>Internal resistance (Ω):</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>已连接导线，不能修改：%1</source>
        <translation>Wired, so these cannot change: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>PartMenu</name>
    <message>
        <source>闭合</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>闭合在左侧</source>
        <translation>Close to the left</translation>
    </message>
    <message>
        <source>从左侧断开</source>
        <translation>Open on the left</translation>
    </message>
    <message>
        <source>换一种电表</source>
        <translation>Change the meter</translation>
    </message>
    <message>
        <source>换一种电源</source>
        <translation>Change the battery</translation>
    </message>
    <message>
        <source>损坏</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>修复</source>
        <translation>Mend</translation>
    </message>
    <message>
        <source>烧坏</source>
        <translation>Burn out</translation>
    </message>
    <message>
        <source>修改电阻值…</source>
        <translation>Change the resistance…</translation>
    </message>
    <message>
        <source>闭合在右侧</source>
        <translation>Close to the right</translation>
    </message>
    <message>
        <source>从右侧断开</source>
        <translation>Open on the right</translation>
    </message>
    <message>
        <source>短路</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>取消短路</source>
        <translation>Remove the short</translation>
    </message>
    <message>
        <source>打开电阻箱窗口</source>
        <translation>Open the resistance box window</translation>
    </message>
    <message>
        <source>关闭电阻箱窗口</source>
        <translation>Close the resistance box window</translation>
    </message>
    <message>
        <source>打开电表窗口</source>
        <translation>Open the meter window</translation>
    </message>
    <message>
        <source>打开多用表窗口</source>
        <translation>Open the multimeter window</translation>
    </message>
    <message>
        <source>显示温度计</source>
        <translation>Show the thermometer</translation>
    </message>
    <message>
        <source>隐藏温度计</source>
        <translation>Hide the thermometer</translation>
    </message>
    <message>
        <source>连线…</source>
        <translation>Wire…</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>表笔…</source>
        <translation>Probes…</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>高能
电池</source>
        <extracomment>On the power supply&apos;s body: two lines one under the other, each about six letters at most.</extracomment>
        <translation>Power
Supply</translation>
    </message>
    <message>
        <source>温变</source>
        <extracomment>On the board of the lamp whose resistance follows its temperature; about twelve letters at most.</extracomment>
        <translation>Hot</translation>
    </message>
    <message>
        <source>电阻箱</source>
        <extracomment>On the resistance box&apos;s lid, between its two posts; about fifteen letters at most.</extracomment>
        <translation>Resistance box</translation>
    </message>
    <message>
        <source>Ω调零</source>
        <extracomment>Over the multimeter&apos;s ohms zero-adjust knob; about ten letters at most.</extracomment>
        <translation>Ω zero</translation>
    </message>
    <message>
        <source>电阻箱  0～9999.9Ω</source>
        <extracomment>Across the enlarged resistance box&apos;s face, under its knobs.</extracomment>
        <translation>Resistance box  0–9999.9 Ω</translation>
    </message>
    <message>
        <source>×量程</source>
        <extracomment>Under the letter of an enlarged single-range meter: its scale&apos;s 0 to 1 times the range.</extracomment>
        <translation>× range</translation>
    </message>
</context>
<context>
    <name>ProbeChooser</name>
    <message>
        <source>表笔</source>
        <translation>Probes</translation>
    </message>
    <message>
        <source>表笔(&amp;P)：</source>
        <translation>&amp;Probe:</translation>
    </message>
    <message>
        <source>放到</source>
        <translation>Put on</translation>
    </message>
    <message>
        <source>放到(&amp;T)：（输入元件标签可查找，如 L1）</source>
        <translation>Put it &amp;on: (type a part&apos;s label to find it, e.g. L1)</translation>
    </message>
    <message>
        <source>放下表笔</source>
        <translation>Put down</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1，未接触</source>
        <extracomment>A probe of the multimeter (%1) that touches nothing, in the probe chooser.</extracomment>
        <translation>%1, touching nothing</translation>
    </message>
    <message>
        <source>另一支表笔的笔尖（两表笔短接）</source>
        <translation>The other probe&apos;s tip (shorts the probes)</translation>
    </message>
    <message>
        <source>拿开（不接触任何地方）</source>
        <translation>Lifted off (touching nothing)</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>实际电流超出测量范围！</source>
        <translation>the current is outside the range!</translation>
    </message>
    <message>
        <source>实际电流超出了测量范围！</source>
        <translation>the current is over the range!</translation>
    </message>
    <message>
        <source>实际电流为%1安培</source>
        <translation>current %1 A.</translation>
    </message>
    <message>
        <source>的电流方向与默认方向相反，无法测出电流值！</source>
        <translation>the current flows the wrong way through the meter and cannot be read!</translation>
    </message>
    <message>
        <source>负极电势大于正极电势，无法测出电压值！</source>
        <translation>the negative terminal is at a higher potential than the positive one, so the voltage cannot be read!</translation>
    </message>
    <message>
        <source>两端电压超出了测量范围！</source>
        <translation>the voltage is over the range!</translation>
    </message>
    <message>
        <source>两端实际电压为%1伏特</source>
        <translation>voltage %1 V.</translation>
    </message>
    <message>
        <source>两端电压超出了当前档位测量范围！</source>
        <translation>the voltage is over the selected range!</translation>
    </message>
    <message>
        <source>实际电流超出了当前档位测量范围！</source>
        <translation>the current is over the selected range!</translation>
    </message>
    <message>
        <source>两表笔之间元件的实际电阻为无穷大</source>
        <translation>the resistance between the probes is infinite.</translation>
    </message>
    <message>
        <source>两表笔之间元件的实际电阻为%1欧姆</source>
        <translation>resistance between the probes %1 Ω.</translation>
    </message>
    <message>
        <source>指针读数%1欧</source>
        <translation>needle at %1 ohms</translation>
    </message>
    <message>
        <source>指针读数%1伏</source>
        <translation>needle at %1 volts</translation>
    </message>
    <message>
        <source>指针读数%1毫安</source>
        <translation>needle at %1 milliamps</translation>
    </message>
    <message>
        <source>指针偏出刻度左端</source>
        <translation>needle past the left end of the scale</translation>
    </message>
    <message>
        <source>指针偏出刻度右端</source>
        <translation>needle past the right end of the scale</translation>
    </message>
    <message>
        <source>指针在刻度数字以外，无法读数</source>
        <extracomment>The multimeter&apos;s needle between the ohms scale&apos;s highest figure and its infinity mark.</extracomment>
        <translation>needle beyond the scale&apos;s figures, not readable</translation>
    </message>
    <message>
        <source>指针读数无穷大</source>
        <translation>needle at infinity</translation>
    </message>
    <message>
        <source>指针已调零</source>
        <translation>needle zeroed</translation>
    </message>
    <message>
        <source>指针未调零</source>
        <translation>needle not zeroed</translation>
    </message>
    <message>
        <source>欧姆调零已调好</source>
        <translation>ohm zero adjusted</translation>
    </message>
    <message>
        <source>欧姆调零未调好</source>
        <translation>ohm zero not adjusted</translation>
    </message>
    <message>
        <source>，</source>
        <extracomment>Between what the multimeter&apos;s dial shows: &quot;指针读数25欧，指针已调零&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>某端空接或者与无效电路连接。</source>
        <translation>a terminal is unconnected or connected to no working circuit.</translation>
    </message>
    <message>
        <source>某端空接。</source>
        <translation>a probe is not connected.</translation>
    </message>
    <message>
        <source>没有电流通过</source>
        <translation>no current flows through it</translation>
    </message>
    <message>
        <source>两端没有电压</source>
        <translation>no voltage across it</translation>
    </message>
    <message>
        <source>实际电流超出了0.6A量程，请改接3A接线柱</source>
        <translation>the current is over the 0.6 A range: use the 3 A terminal</translation>
    </message>
    <message>
        <source>两端电压超出了3V量程，请改接15V接线柱</source>
        <translation>the voltage is over the 3 V range: use the 15 V terminal</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1个元件，%2根导线</source>
        <translation>%1 parts, %2 wires</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>The summary&apos;s parts (%1), then what the circuit does (%2), a sentence of its own.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>电路概况</source>
        <translation>Circuit summary</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TerminalWords</name>
    <message>
        <source>接线柱</source>
        <translation>terminal</translation>
    </message>
    <message>
        <source>正极</source>
        <translation>positive terminal</translation>
    </message>
    <message>
        <source>负极</source>
        <translation>negative terminal</translation>
    </message>
    <message>
        <source>正接线柱</source>
        <translation>positive terminal</translation>
    </message>
    <message>
        <source>负接线柱</source>
        <translation>negative terminal</translation>
    </message>
    <message>
        <source>右接线柱</source>
        <translation>right terminal</translation>
    </message>
    <message>
        <source>左接线柱</source>
        <translation>left terminal</translation>
    </message>
    <message>
        <source>0.6A接线柱</source>
        <translation>0.6 A terminal</translation>
    </message>
    <message>
        <source>3A接线柱</source>
        <translation>3 A terminal</translation>
    </message>
    <message>
        <source>3V接线柱</source>
        <translation>3 V terminal</translation>
    </message>
    <message>
        <source>15V接线柱</source>
        <translation>15 V terminal</translation>
    </message>
    <message>
        <source>左上接线柱</source>
        <translation>upper left terminal</translation>
    </message>
    <message>
        <source>右上接线柱</source>
        <translation>upper right terminal</translation>
    </message>
    <message>
        <source>左下接线柱</source>
        <translation>lower left terminal</translation>
    </message>
    <message>
        <source>右下接线柱</source>
        <translation>lower right terminal</translation>
    </message>
    <message>
        <source>中间接线柱</source>
        <translation>middle terminal</translation>
    </message>
    <message>
        <source>左夹子</source>
        <translation>left clip</translation>
    </message>
    <message>
        <source>右夹子</source>
        <translation>right clip</translation>
    </message>
    <message>
        <source>红表笔</source>
        <translation>red probe</translation>
    </message>
    <message>
        <source>黑表笔</source>
        <translation>black probe</translation>
    </message>
    <message>
        <source>%1%2</source>
        <extracomment>A part (%1) and one of its terminals (%2): &quot;电源1正极&quot;.</extracomment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>%1的%2</source>
        <extracomment>A part (%1) whose name ends in a figure and a terminal (%2) whose words begin with one: &quot;A1的0.6A接线柱&quot;.</extracomment>
        <translation>%2 of %1</translation>
    </message>
</context>
<context>
    <name>Tool bar</name>
    <message>
        <source>开始</source>
        <translation>New</translation>
    </message>
    <message>
        <source>清空并开始新的试验</source>
        <translation>Clear the bench and start a new experiment</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开试验文件</source>
        <translation>Open an experiment file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存当前试验</source>
        <translation>Save this experiment</translation>
    </message>
    <message>
        <source>实物图</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>保存当前实物图</source>
        <translation>Save the experiment as a picture</translation>
    </message>
    <message>
        <source>电路图</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>生成简化电路图</source>
        <translation>Draw the simplified circuit diagram</translation>
    </message>
    <message>
        <source>手绘板</source>
        <translation>Drawing Board</translation>
    </message>
    <message>
        <source>电路图手绘板</source>
        <translation>Circuit Drawing Board</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>详细使用帮助</source>
        <translation>Detailed help</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>退出实验室</source>
        <translation>Leave the laboratory</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印实物图</source>
        <translation>Print the experiment</translation>
    </message>
    <message>
        <source>开始新的手绘</source>
        <translation>Start a new drawing</translation>
    </message>
    <message>
        <source>打开手绘文件</source>
        <translation>Open a drawing file</translation>
    </message>
    <message>
        <source>保存手绘文件</source>
        <translation>Save the drawing</translation>
    </message>
    <message>
        <source>手绘图</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>保存当前手绘图</source>
        <translation>Save the drawing as a picture</translation>
    </message>
    <message>
        <source>实物板</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>切换到实验室</source>
        <translation>Go to the laboratory</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭手绘板</source>
        <translation>Close the drawing board</translation>
    </message>
    <message>
        <source>打印手绘图</source>
        <translation>Print the drawing</translation>
    </message>
    <message>
        <source>菜单工具条</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>手绘工具条</source>
        <translation>Drawing tool bar</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>电路图手绘板</source>
        <translation>Circuit Drawing Board</translation>
    </message>
</context>
<context>
    <name>WireChooser</name>
    <message>
        <source>连线</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>从本元件的接线柱</source>
        <translation>From this part&apos;s terminal</translation>
    </message>
    <message>
        <source>连到</source>
        <translation>To</translation>
    </message>
    <message>
        <source>从本元件的接线柱(&amp;F)：</source>
        <translation>&amp;From this part&apos;s terminal:</translation>
    </message>
    <message>
        <source>连到(&amp;T)：（输入元件标签可查找，如 L1）</source>
        <translation>&amp;To: (type a part&apos;s label to find it, e.g. L1)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请先在实验区用 Tab 键把焦点移到一个元件上，再连线。</source>
        <translation>First move the focus to a part in the experiment area with the Tab key, then lay the wire.</translation>
    </message>
    <message>
        <source>，</source>
        <extracomment>Between the part&apos;s label, its kind and the terminal in the wire chooser&apos;s lists.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>实验区里没有别的接线柱可以连到%1。</source>
        <translation>No other terminal on the experiment area can be wired to %1.</translation>
    </message>
    <message>
        <source>%1没有接线柱：按P把表笔接到接线柱上。</source>
        <translation>%1 has no terminals: press P to put its probes on terminals.</translation>
    </message>
    <message>
        <source>%1没有接线柱，不能连线。</source>
        <translation>%1 has no terminals to wire.</translation>
    </message>
</context>
</TS>
