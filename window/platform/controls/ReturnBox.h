// The return box: an editable combo box that completes typed text from its items, keeping the
// case the user typed and selecting the completed rest, with its list open while typing.
#pragma once

#include "platform/controls/ComboBox.h"

class ReturnBox : public ComboBox {
    Q_OBJECT

public:
    explicit ReturnBox(QWidget* parent = nullptr);

private:
    friend class ReturnEdit;
    // False when no item completes the text, so the character is typed as it is.
    bool Complete(const QString& typed);
    void SelectItemKeepingText(int row);
};
