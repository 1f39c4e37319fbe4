#pragma once

class QVBoxLayout;
class QWidget;

// The whole of `window` as one page that scrolls when the window is smaller
// than its contents, so that the contents never make the window grow past the
// screen. Returns the layout of the page.
QVBoxLayout *scrollingPage(QWidget *window);
