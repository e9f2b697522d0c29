// Where keys go beyond what each control does with them: Enter presses the focused button or the
// page's default button, Ctrl+Tab switches pages, the arrow keys move between buttons, and
// Shift+F10 opens the focused control's menu as the menu key does.
#pragma once

#include <QObject>
#include <QSet>

class QAbstractButton;
class QTabWidget;
class QWidget;

class KeyRouting : public QObject {
    Q_OBJECT

public:
    // Watches the keys typed anywhere in the window, whose pages the tab widget holds.
    KeyRouting(QWidget* window, QTabWidget* pages);

    // The button Enter presses from the page's other controls and from the page tabs.
    void SetDefaultButton(QWidget* page, QAbstractButton* button);
    // A control that takes Tab and Enter itself: Ctrl+Tab moves the focus out of it instead of
    // switching pages.
    void KeepsTab(QWidget* control);

    // The page's controls that take the focus by Tab, in tab order, first control first.
    static QList<QWidget*> TabOrder(QWidget* page);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool Enter(QWidget* focus);
    void SwitchPage(QWidget* focus, bool backwards);
    void FocusNeighbour(QWidget* focus, bool backwards);
    QWidget* PageOf(const QWidget* widget) const;
    QWidget* KeeperOf(const QWidget* widget) const;

    QWidget* window_;
    QTabWidget* pages_;
    QHash<QWidget*, QAbstractButton*> defaultButtons_;
    QSet<QWidget*> keepers_;
};
