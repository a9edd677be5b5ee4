// Style sheets of the four themes. Edits, combo boxes, check boxes and scroll
// bars are left to the style and the palette, so their arrows and indicators
// keep the style's drawing; the sheets shape buttons, tabs, headers, groups,
// menus and the frames of the lists and notes.
#include "app/settings/ArkuszeKoszulek.h"

namespace travo {

// Light, cool grey-silver: soft silver gradients and rounded corners.
QString ArkuszDiamond() {
  // The raw literal keeps the sheet's braces, colons and hashes as written, and QStringLiteral
  // builds the text at compile time, so each call returns the same sheet. The selected tab shares
  // the pane's fill and has no bottom border, and top: -1px pulls the pane under it, so the
  // selected tab merges into the pane; unselected tabs drop 2px, so the selected one stands
  // higher. Checked tool buttons take the pressed gradient, so a toggled tool looks held down.
  // Toolbar buttons stay transparent until hovered, when they show a light fill and border.
  return QStringLiteral(R"(
QToolTip { color: #1E252D; background-color: #F7F9FB; border: 1px solid #9AA5B1; padding: 2px; }
QPushButton, QToolButton {
  color: #1E252D; border: 1px solid #A3ADB8; border-radius: 3px;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FBFCFD, stop:1 #D3D9DF);
}
QPushButton { padding: 3px 12px; min-height: 1.2em; }
QToolButton { padding: 2px; }
QPushButton:hover, QToolButton:hover {
  border-color: #6F86A0;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #E1E6EB);
}
QPushButton:pressed, QToolButton:pressed, QToolButton:checked {
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #C3CBD3, stop:1 #E2E6EA);
}
QPushButton:default { border-color: #526F8E; }
QPushButton:disabled, QToolButton:disabled { color: #98A1AA; border-color: #C3CAD1; background-color: #E6E9EC; }
QToolBar { background: transparent; border: none; spacing: 2px; }
QToolBar QToolButton { background: transparent; border-color: transparent; }
QToolBar QToolButton:hover { border-color: #A3ADB8; background-color: #F3F5F7; }
QGroupBox {
  border: 1px solid #B4BDC6; border-radius: 4px; margin-top: 0.8em; padding-top: 0.4em;
  background-color: #ECEFF2;
}
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; color: #34495E; }
QTabWidget::pane { border: 1px solid #A3ADB8; border-radius: 3px; top: -1px; background-color: #E4E8EC; }
QTabBar::tab {
  color: #3A4652; border: 1px solid #A3ADB8; border-bottom: none; padding: 4px 14px; margin-right: 2px;
  border-top-left-radius: 4px; border-top-right-radius: 4px;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F1F3F5, stop:1 #D2D8DE);
}
QTabBar::tab:selected { color: #1E252D; background-color: #E4E8EC; }
QTabBar::tab:!selected { margin-top: 2px; }
QTabBar::tab:hover:!selected { background-color: #F5F7F9; }
QHeaderView::section {
  color: #1E252D; padding: 2px 6px; border: none;
  border-right: 1px solid #B4BDC6; border-bottom: 1px solid #A3ADB8;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F7F8FA, stop:1 #D8DDE2);
}
QTableCornerButton::section { border: none; border-right: 1px solid #B4BDC6; border-bottom: 1px solid #A3ADB8;
  background-color: #D8DDE2; }
QListView, QTableView, QTextEdit, QPlainTextEdit { border: 1px solid #A3ADB8; border-radius: 2px; }
QTableView { gridline-color: #C6CDD4; }
QSplitter::handle { background-color: #C9D0D7; }
QMenuBar { background-color: #E4E8EC; }
QMenuBar::item:selected { background-color: #CDD5DD; }
QMenu { background-color: #F7F9FB; border: 1px solid #9AA5B1; padding: 2px; }
QMenu::item { padding: 4px 24px 4px 24px; }
QMenu::item:selected { color: #FFFFFF; background-color: #526F8E; }
QMenu::separator { height: 1px; background-color: #C6CDD4; margin: 3px 6px; }
QStatusBar { background-color: #D8DDE2; }
QCalendarWidget QToolButton { color: #FFFFFF; background: transparent; border: 1px solid transparent; }
QCalendarWidget QToolButton:hover { border-color: #FFFFFF; }
)");
}

// Dark graphite: low-contrast gradients, amber accents on focus, hover and selection.
QString ArkuszObsidian() {
  // Amber marks state: hover and pressed buttons, toolbar hover, the tooltip's border, group
  // titles and a 2px top edge on the selected tab, whose fill matches the pane's so it joins the
  // pane pulled under it. Pressed and checked buttons get a gradient darker than the resting one
  // and lighter at the bottom, the reverse of the resting one, so they look sunk. Selected menu
  // items put near-black text on the amber fill; the calendar's navigation buttons also take
  // near-black text and a near-black hover border. The default button's border is a darker amber
  // than the hover one, so hovering it still shows a change.
  return QStringLiteral(R"(
QToolTip { color: #E3E4E6; background-color: #3B3B3E; border: 1px solid #C9832F; padding: 2px; }
QPushButton, QToolButton {
  color: #E3E4E6; border: 1px solid #19191A; border-radius: 3px;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4A4A4E, stop:1 #343437);
}
QPushButton { padding: 3px 12px; min-height: 1.2em; }
QToolButton { padding: 2px; }
QPushButton:hover, QToolButton:hover {
  border-color: #C9832F;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #535357, stop:1 #3B3B3E);
}
QPushButton:pressed, QToolButton:pressed, QToolButton:checked {
  border-color: #C9832F;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #262628, stop:1 #313134);
}
QPushButton:default { border-color: #8A5B22; }
QPushButton:disabled, QToolButton:disabled { color: #6E7074; border-color: #2A2A2C; background-color: #333336; }
QToolBar { background: transparent; border: none; spacing: 2px; }
QToolBar QToolButton { background: transparent; border-color: transparent; }
QToolBar QToolButton:hover { border-color: #C9832F; background-color: #3B3B3E; }
QGroupBox {
  border: 1px solid #47474B; border-radius: 4px; margin-top: 0.8em; padding-top: 0.4em;
  background-color: #303033;
}
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; color: #E0A458; }
QTabWidget::pane { border: 1px solid #47474B; border-radius: 3px; top: -1px; background-color: #2C2C2E; }
QTabBar::tab {
  color: #A9ABAF; border: 1px solid #47474B; border-bottom: none; padding: 4px 14px; margin-right: 2px;
  border-top-left-radius: 4px; border-top-right-radius: 4px; background-color: #252527;
}
QTabBar::tab:selected { color: #F2F2F3; background-color: #2C2C2E; border-top: 2px solid #C9832F; }
QTabBar::tab:!selected { margin-top: 2px; }
QTabBar::tab:hover:!selected { color: #E3E4E6; background-color: #343437; }
QHeaderView::section {
  color: #E3E4E6; padding: 2px 6px; border: none;
  border-right: 1px solid #1E1E20; border-bottom: 1px solid #1E1E20;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #424245, stop:1 #333336);
}
QTableCornerButton::section { border: none; border-right: 1px solid #1E1E20; border-bottom: 1px solid #1E1E20;
  background-color: #333336; }
QListView, QTableView, QTextEdit, QPlainTextEdit { border: 1px solid #47474B; border-radius: 2px; }
QTableView { gridline-color: #3C3C40; }
QSplitter::handle { background-color: #3A3A3D; }
QMenuBar { background-color: #2C2C2E; }
QMenuBar::item:selected { background-color: #3F3F43; }
QMenu { background-color: #2F2F32; border: 1px solid #4A4A4F; padding: 2px; }
QMenu::item { padding: 4px 24px 4px 24px; }
QMenu::item:selected { color: #161616; background-color: #C9832F; }
QMenu::separator { height: 1px; background-color: #47474B; margin: 3px 6px; }
QStatusBar { background-color: #252527; }
QCalendarWidget QToolButton { color: #161616; background: transparent; border: 1px solid transparent; }
QCalendarWidget QToolButton:hover { border-color: #161616; }
)");
}

// Deep blue: glassy two-tone gradients on buttons, tabs and headers.
QString ArkuszGlossy() {
  // Each glassy fill is a four-stop gradient whose colour jumps between stops 0.48 and 0.52,
  // giving a hard split across the middle of a button, tab, header section or selected menu item.
  // The pressed gradient runs dark at the top and light at the bottom, the reverse of the resting
  // one, so a pressed or checked button looks sunk. The selected tab reuses the resting button
  // gradient, while unselected tabs take a darker one and drop 2px. Corners are rounder than in
  // the other sheets (5px buttons, 6px tabs and groups), and group boxes, splitter handles and the
  // status bar take vertical gradients instead of flat fills.
  return QStringLiteral(R"(
QToolTip { color: #FFFFFF; background-color: #24497C; border: 1px solid #7DB2EE; padding: 2px; }
QPushButton, QToolButton {
  color: #FFFFFF; border: 1px solid #0C254A; border-radius: 5px;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #86B8F0, stop:0.48 #4A86D2, stop:0.52 #2D66B2, stop:1 #3A7BC8);
}
QPushButton { padding: 3px 12px; min-height: 1.2em; }
QToolButton { padding: 2px; }
QPushButton:hover, QToolButton:hover {
  border-color: #BFE0FF;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #A2CBF7, stop:0.48 #5E98E0, stop:0.52 #3A76C4, stop:1 #4C8EDA);
}
QPushButton:pressed, QToolButton:pressed, QToolButton:checked {
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #1D4683, stop:0.48 #2A5FA6, stop:0.52 #3670BA, stop:1 #5B95DA);
}
QPushButton:default { border-color: #BFE0FF; }
QPushButton:disabled, QToolButton:disabled { color: #7D92B0; border-color: #1A3560; background-color: #22406B; }
QToolBar { background: transparent; border: none; spacing: 2px; }
QToolBar QToolButton { background: transparent; border-color: transparent; }
QGroupBox {
  border: 1px solid #3C6496; border-radius: 6px; margin-top: 0.8em; padding-top: 0.4em;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #234272, stop:1 #1B3358);
}
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 2px; color: #BFE0FF; }
QTabWidget::pane { border: 1px solid #3C6496; border-radius: 4px; top: -1px; background-color: #1B3358; }
QTabBar::tab {
  color: #D5E5F8; border: 1px solid #0C254A; border-bottom: none; padding: 4px 14px; margin-right: 2px;
  border-top-left-radius: 6px; border-top-right-radius: 6px;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #4E7DB8, stop:0.48 #2E5C99, stop:0.52 #1F4A85, stop:1 #23508D);
}
QTabBar::tab:selected {
  color: #FFFFFF;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #86B8F0, stop:0.48 #4A86D2, stop:0.52 #2D66B2, stop:1 #3A7BC8);
}
QTabBar::tab:!selected { margin-top: 2px; }
QHeaderView::section {
  color: #FFFFFF; padding: 2px 6px; border: none;
  border-right: 1px solid #0C254A; border-bottom: 1px solid #0C254A;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #6A9EDD, stop:0.48 #3F76BF, stop:0.52 #2A5FA6, stop:1 #3269B2);
}
QTableCornerButton::section { border: none; border-right: 1px solid #0C254A; border-bottom: 1px solid #0C254A;
  background-color: #2A5FA6; }
QListView, QTableView, QTextEdit, QPlainTextEdit { border: 1px solid #3C6496; border-radius: 3px; }
QTableView { gridline-color: #2C4C78; }
QSplitter::handle {
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4A86D2, stop:1 #2D66B2);
}
QMenuBar { background-color: #1B3358; }
QMenuBar::item:selected { background-color: #2D66B2; }
QMenu { background-color: #16304F; border: 1px solid #3C6496; padding: 2px; }
QMenu::item { padding: 4px 24px 4px 24px; }
QMenu::item:selected {
  color: #FFFFFF;
  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #6A9EDD, stop:0.48 #3F76BF, stop:0.52 #2A5FA6, stop:1 #3269B2);
}
QMenu::separator { height: 1px; background-color: #3C6496; margin: 3px 6px; }
QStatusBar { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #23508D, stop:1 #16304F); }
QCalendarWidget QToolButton { color: #FFFFFF; background: transparent; border: 1px solid transparent; }
QCalendarWidget QToolButton:hover { border-color: #FFFFFF; }
)");
}

// Blue-slate, flat: square corners, no gradients, one strong blue accent.
QString ArkuszMetropolis() {
  // Flat colours only: no gradients, and 0px radii on buttons and groups. Unselected tabs carry a
  // transparent 3px bottom border, so the selected tab's blue underline takes the same space and
  // tabs keep one height when the selection moves. Header sections mark their inner edge in blue,
  // the bottom for horizontal ones and the right for vertical ones, and the corner button takes
  // both, so the blue lines meet at the corner. The tab pane shows only a top line, menus have no
  // padding and their separators span the full width, and hovering a splitter handle turns it
  // blue.
  return QStringLiteral(R"(
QToolTip { color: #FFFFFF; background-color: #1373A9; border: none; padding: 3px; }
QPushButton, QToolButton { color: #F0F2F4; border: 1px solid #4A5562; border-radius: 0px; background-color: #3C4550; }
QPushButton { padding: 4px 14px; min-height: 1.2em; }
QToolButton { padding: 2px; }
QPushButton:hover, QToolButton:hover { color: #FFFFFF; border-color: #1373A9; background-color: #1373A9; }
QPushButton:pressed, QToolButton:pressed, QToolButton:checked {
  color: #FFFFFF; border-color: #0E5A85; background-color: #0E5A85;
}
QPushButton:default { border-color: #1373A9; }
QPushButton:disabled, QToolButton:disabled { color: #707780; border-color: #3A424C; background-color: #343C45; }
QToolBar { background: transparent; border: none; spacing: 2px; }
QToolBar QToolButton { background: transparent; border-color: transparent; }
QGroupBox { border: 1px solid #4A5562; border-radius: 0px; margin-top: 0.8em; padding-top: 0.4em; }
QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 3px; color: #4FB3EA; }
QTabWidget::pane { border: none; border-top: 1px solid #4A5562; top: -1px; }
QTabBar::tab {
  color: #AEB6BF; padding: 5px 16px; margin-right: 1px; border: none;
  border-bottom: 3px solid transparent; background-color: transparent;
}
QTabBar::tab:selected { color: #FFFFFF; border-bottom: 3px solid #1373A9; }
QTabBar::tab:hover:!selected { color: #FFFFFF; background-color: #3A434E; }
QHeaderView::section { color: #E8EAED; padding: 2px 6px; border: none; background-color: #3A434E; }
QHeaderView::section:horizontal { border-right: 1px solid #303841; border-bottom: 2px solid #1373A9; }
QHeaderView::section:vertical { border-bottom: 1px solid #303841; border-right: 2px solid #1373A9; }
QTableCornerButton::section { border: none; border-bottom: 2px solid #1373A9; border-right: 2px solid #1373A9;
  background-color: #3A434E; }
QListView, QTableView, QTextEdit, QPlainTextEdit { border: 1px solid #4A5562; }
QTableView { gridline-color: #3A424C; }
QSplitter::handle { background-color: #3C4550; }
QSplitter::handle:hover { background-color: #1373A9; }
QMenuBar { background-color: #303841; }
QMenuBar::item:selected { background-color: #1373A9; }
QMenu { background-color: #2A3139; border: 1px solid #1373A9; padding: 0px; }
QMenu::item { padding: 5px 24px 5px 24px; }
QMenu::item:selected { color: #FFFFFF; background-color: #1373A9; }
QMenu::separator { height: 1px; background-color: #4A5562; margin: 3px 0px; }
QStatusBar { background-color: #1373A9; color: #FFFFFF; }
QCalendarWidget QToolButton { color: #FFFFFF; background: transparent; border: 1px solid transparent; }
QCalendarWidget QToolButton:hover { border-color: #FFFFFF; }
)");
}

}  // namespace travo
