/*
 * Edits one grid cell in a line edit and keeps the model in step with it. createEditor records the
 * editor, its cell and its first text; typing and closing both store through Store, and
 * RevertOpenCell uses the recorded values to undo the edit. The view must report a closed editor
 * through EditorClosed, since the widget itself lives on for a while.
 */
#include "ParameterCellDelegate.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ParameterTable.h"
#include "platform/controls/ErrorBox.h"
#include "platform/controls/SingleLine.h"

ParameterCellDelegate::ParameterCellDelegate(KeyHandler openCellKeys, QObject* parent)
    : QStyledItemDelegate(parent), openCellKeys_(std::move(openCellKeys)) {}

QWidget* ParameterCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    editor->setAccessibleDescription(QStringLiteral("row %1").arg(index.row() + 1));
    platform::MakeSingleLine(editor);
    // A persistent index follows its cell as rows come and go, and turns invalid when its row is
    // removed; Store then does nothing.
    const QPersistentModelIndex cell(index);
    auto* model = const_cast<QAbstractItemModel*>(index.model());
    // textEdited comes from the user's edits and not from setText, so filling the editor stores
    // nothing back.
    connect(editor, &QLineEdit::textEdited, this,
            [model, cell](const QString& text) { Store(model, cell, text); });
    open_ = editor;
    openCell_ = cell;
    textAtOpening_ = index.data(Qt::EditRole).toString();
    return editor;
}

void ParameterCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Each stored keystroke can bring the view back here with the same text. Setting it again
    // would throw the caret to the end in the middle of typing.
    if (line->text() != text) {
        line->setText(text);
    }
}

void ParameterCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const {
    const QString text = static_cast<QLineEdit*>(editor)->text();
    // A name the table refused is refused again as the cell closes.
    if (text != index.data(Qt::EditRole).toString()) {
        Store(model, index, text);
    }
}

void ParameterCellDelegate::Store(QAbstractItemModel* model, const QModelIndex& index,
                                  const QString& text) {
    if (!index.isValid()) {
        return;
    }
    // The refusal must be caught here: Qt does not support exceptions that leave a slot, and Store
    // runs from textEdited.
    try {
        model->setData(index, text, Qt::EditRole);
    } catch (const stubwright::InvalidName& refusal) {
        platform::ShowErrorBox(QString::fromUtf8(refusal.what()));
    }
}

void ParameterCellDelegate::EditorClosed(const QWidget* editor) {
    if (editor == open_) {
        open_ = nullptr;
    }
}

bool ParameterCellDelegate::OpenCellChanged() const {
    return open_ && open_->text() != textAtOpening_;
}

void ParameterCellDelegate::RevertOpenCell() {
    if (!open_) {
        return;
    }
    open_->setText(textAtOpening_);
    open_->selectAll();
    // setText raised no textEdited, so the old text has to be stored explicitly.
    Store(const_cast<QAbstractItemModel*>(openCell_.model()), openCell_, textAtOpening_);
}

bool ParameterCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // What the grid leaves is the editor's own: characters, the caret's moves.
        return openCellKeys_(static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The base class would commit and close the editor here. False leaves it open when another
        // window or a popup takes the focus.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
