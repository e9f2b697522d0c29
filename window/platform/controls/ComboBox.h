// A combo box whose open list leaves the keyboard to the box: typed characters, Backspace and the
// arrow keys reach the box as they do while the list is closed, Enter only closes the list, and
// Tab closes it and moves on.
#pragma once

#include <QComboBox>

class ComboBox : public QComboBox {
    Q_OBJECT

public:
    static constexpr int kListRows = 8;

    explicit ComboBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list is made when it first opens, not with the window.
    bool listWatched_ = false;
};
