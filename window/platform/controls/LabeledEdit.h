// A single-line edit with its caption label above it, left-aligned, 3 pixels between them; the
// label moves, shows and enables with the field.
#pragma once

#include <QLineEdit>

class QLabel;

class LabeledEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kLabelSpacing = 3;

    LabeledEdit(const QString& caption, QWidget* parent);
    QLabel* EditLabel() const { return label_; }
    void SetLabelSize(QSize size);

protected:
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlaceLabel();

    QLabel* label_;
};
