#include "platform/controls/ReturnBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include "platform/controls/SingleLine.h"

// The box's edit field: typed characters go through the completion, Backspace forgets the item.
class ReturnEdit : public QLineEdit {
public:
    explicit ReturnEdit(ReturnBox* box) : QLineEdit(box), box_(box) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (event->key() == Qt::Key_Backspace) {
            QLineEdit::keyPressEvent(event);
            box_->SelectItemKeepingText(-1);
        } else if (plain && !typed.isEmpty() && typed.front().isPrint() && box_->Complete(typed)) {
            event->accept();
        } else {
            QLineEdit::keyPressEvent(event);
        }
    }

private:
    ReturnBox* box_;
};

ReturnBox::ReturnBox(QWidget* parent) : ComboBox(parent) {
    setLineEdit(new ReturnEdit(this));  // which makes the box editable
    platform::MakeSingleLine(lineEdit());
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
}

bool ReturnBox::Complete(const QString& typed) {
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const qsizetype end = edit->hasSelectedText() ? edit->selectionEnd() : start;
    const QString search = text.left(start) + typed;
    // Only text typed at the end completes: a completion never drops what follows the caret.
    const int row = end == text.size() ? findText(search, Qt::MatchStartsWith) : -1;
    const bool exact = row >= 0 && itemText(row).compare(search, Qt::CaseInsensitive) == 0;
    const bool opening = !exact && !view()->isVisible();
    if (exact) {
        hidePopup();
    } else if (opening) {
        showPopup();
    }
    if (row < 0) {
        return false;
    }
    SelectItemKeepingText(row);
    const QString completed = search + itemText(row).mid(search.size());
    edit->setText(completed);
    const auto typedLength = static_cast<int>(search.size());
    const auto length = static_cast<int>(completed.size());
    // The rest is selected, with the caret after the typed part.
    const auto selectRest = [edit, length, typedLength] {
        edit->setSelection(length, typedLength - length);
    };
    selectRest();
    if (opening) {
        // The focus leaving for the list drops the selection once its queued events are handled.
        QTimer::singleShot(0, edit, [edit, completed, selectRest] {
            if (edit->text() == completed && !edit->hasSelectedText()) {
                selectRest();
            }
        });
    }
    return true;
}

// The item becomes the box's selection, yet the text stays as typed and no change is reported.
void ReturnBox::SelectItemKeepingText(int row) {
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectionLength();
    {
        const QSignalBlocker quiet(this);
        const QSignalBlocker quietEdit(edit);
        setCurrentIndex(row);
        edit->setText(text);
    }
    if (selectionStart >= 0) {
        edit->setSelection(selectionStart + selectionLength, -selectionLength);
    } else {
        edit->setCursorPosition(cursor);
    }
    view()->setCurrentIndex(model()->index(row, modelColumn()));
}
