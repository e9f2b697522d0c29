// Typing into a window as a user does: keys go to the window, which hands them to its focused
// control or to an open list, as the platform's own key events are handed on.
//
// A key script is plain text typed as it stands, with named keys in braces: {Enter} {Esc} {Tab}
// {S-Tab} {C-Tab} {C-S-Tab} {BS} {Del} {C-Del} {Ins} {F2} {F4} {Up} {Down} {Left} {Right} {Home}
// {End} {C-Up} {C-Down} {C-Home} {C-End} {PgUp} {PgDn}, and {pause} for a rest longer than the
// keyboard input interval.
#pragma once

#include <QApplication>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

struct NamedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

inline NamedKey KeyNamed(const QString& name) {
    static const QHash<QString, Qt::Key> keys = {
        {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape}, {"Tab", Qt::Key_Tab},
        {"BS", Qt::Key_Backspace}, {"Del", Qt::Key_Delete}, {"Ins", Qt::Key_Insert},
        {"F2", Qt::Key_F2},        {"F4", Qt::Key_F4},      {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},    {"Left", Qt::Key_Left},  {"Right", Qt::Key_Right},
        {"Home", Qt::Key_Home},    {"End", Qt::Key_End},    {"PgUp", Qt::Key_PageUp},
        {"PgDn", Qt::Key_PageDown}};
    Qt::KeyboardModifiers modifiers;
    QString base = name;
    while (base.size() > 2 && base[1] == '-') {
        modifiers |= base[0] == 'C' ? Qt::ControlModifier : Qt::ShiftModifier;
        base = base.mid(2);
    }
    if (!keys.contains(base)) {
        qFatal("no key named %s", qPrintable(name));
    }
    Qt::Key key = keys.value(base);
    if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier)) {
        key = Qt::Key_Backtab;
    }
    return {key, modifiers};
}

// Types the script into the window that holds the widget.
inline void Type(const QWidget* widget, const QString& script) {
    QWindow* window = widget->window()->windowHandle();
    static const QRegularExpression named("\\{([^}]+)\\}");
    qsizetype at = 0;
    const auto typeText = [&](const QString& text) {
        for (const QChar character : text) {
            QTest::keyClick(window, character.toLatin1());
        }
    };
    for (const QRegularExpressionMatch& match : named.globalMatch(script)) {
        typeText(script.mid(at, match.capturedStart() - at));
        at = match.capturedEnd();
        if (match.captured(1) == "pause") {
            QTest::qWait(QApplication::keyboardInputInterval() + 100);
            continue;
        }
        const NamedKey key = KeyNamed(match.captured(1));
        QTest::keyClick(window, key.key, key.modifiers);
    }
    typeText(script.mid(at));
}

}  // namespace testsupport
