// The grid's cell editor: stores every keystroke in the table at once, shows the table's refusal
// of a name in the error box, and stays open while a box or a list has the focus.
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QKeyEvent;
class QLineEdit;

class ParameterCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Offered every key pressed in the open cell first; true when it took the key.
    using KeyHandler = std::function<bool(QKeyEvent*)>;

    ParameterCellDelegate(KeyHandler openCellKeys, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // The open cell's editor, or null.
    QLineEdit* OpenEditor() const { return open_; }
    // Whether the open cell's text differs from the one it had when editing began.
    bool OpenCellChanged() const;
    // The view closed the editor; it is deleted later.
    void EditorClosed(const QWidget* editor);
    // Puts back the text the open cell had when editing began, stores it and selects it.
    void RevertOpenCell();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void Store(QAbstractItemModel* model, const QModelIndex& index, const QString& text);

    KeyHandler openCellKeys_;
    mutable QPointer<QLineEdit> open_;
    mutable QPersistentModelIndex openCell_;
    mutable QString textAtOpening_;
};
