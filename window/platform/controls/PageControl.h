// The page control: a tab widget whose tabs all have one fixed width, captions centred.
#pragma once

#include <QTabWidget>

class PageControl : public QTabWidget {
    Q_OBJECT

public:
    PageControl(int tabWidth, QWidget* parent = nullptr);
    // Shows a page without telling anyone, as a program-made switch should.
    void ShowPageQuietly(int index);
};
