/*
 * Keeps a caption label in step with its edit. The label is the edit's sibling, so Qt does not
 * move, show or disable it with the field; the event handlers pass those changes on.
 */
#include "platform/controls/LabeledEdit.h"

#include <QEvent>
#include <QLabel>

#include "platform/controls/SingleLine.h"

LabeledEdit::LabeledEdit(const QString& caption, QWidget* parent)
    : QLineEdit(parent), label_(new QLabel(caption, parent)) {
    platform::MakeSingleLine(this);
    setAccessibleName(caption);
    label_->setBuddy(this);
    label_->adjustSize();
    PlaceLabel();
}

void LabeledEdit::PlaceLabel() {
    // In the parent's coordinates: a field at y 40 with a label 13 high puts the label at 24.
    label_->move(x(), y() - kLabelSpacing - label_->height());
}

void LabeledEdit::SetLabelSize(QSize size) {
    // Resizing keeps the label's top edge, so a new height needs a new position.
    label_->resize(size);
    PlaceLabel();
}

void LabeledEdit::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void LabeledEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        label_->setEnabled(isEnabled());
    }
}

void LabeledEdit::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    label_->show();
}

void LabeledEdit::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    label_->hide();
}
