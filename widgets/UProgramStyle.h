#pragma once
// The program's style: the toolkit's own, but for the menu bar's and tool bars' extension
// arrows, which it reads with their format named. The toolkit finds an icon file's
// format by asking every installed image plugin, and so loads all of them into the
// process; the program reads only formats the toolkit has built in, so with this style a
// start loads none.

#include <QProxyStyle>

class TProgramStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

// Makes TProgramStyle the application's style, which the application then owns; before
// the first window, which takes its style when it is made.
void UseProgramStyle();
