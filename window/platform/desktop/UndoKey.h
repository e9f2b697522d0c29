// Ctrl+Z on a page, offered first to the window's own undo, which takes it or leaves it to the
// focused control.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class UndoKey : public QObject {
    Q_OBJECT

public:
    // undo answers whether it undid something; the page owns this.
    UndoKey(QWidget* page, std::function<bool()> undo);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget* page_;
    std::function<bool()> undo_;
};
