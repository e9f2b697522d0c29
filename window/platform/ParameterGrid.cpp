/*
 * Keeps the view's cursor and the table's current cell the same, in both directions. A cursor move
 * reaches the table through currentChanged, and a change in the table comes back through
 * currentCellChanged to ShowTableCurrentCell. The table's row number is one higher than the
 * view's, so direct calls to the table shift it. While rows are inserted or removed, cursor moves
 * are held back from the table.
 */
#include "ParameterGrid.h"

#include <QHeaderView>

#include "ParameterTableModel.h"

ParameterGrid::ParameterGrid(ParameterTableModel* model, QWidget* parent)
    : QTableView(parent), model_(model) {
    // Must precede the header setup: column section 0, sized below, exists only once the model is
    // set.
    setModel(model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);

    // Qt draws a grid line inside its cell, so every section is one line wider than its text area.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight + kGridLine);
    QHeaderView* titles = horizontalHeader();
    titles->setHighlightSections(false);
    titles->setSectionsClickable(false);
    titles->setMinimumSectionSize(2);
    titles->setFixedHeight(kRowHeight + kGridLine);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setStretchLastSection(true);
    titles->setSectionResizeMode(0, QHeaderView::Interactive);
    titles->resizeSection(0, kNameColumnWidth + kGridLine);

    connect(model, &ParameterTableModel::currentCellChanged, this,
            &ParameterGrid::ShowTableCurrentCell);
    const auto rowsMoving = [this] { rowsMoving_ = true; };
    const auto rowsMoved = [this] {
        // Cleared before the cursor is put back. With the table at row 3 the view goes to row 2,
        // and currentChanged hands back 2 + 1 = 3, the row the table already has.
        rowsMoving_ = false;
        ShowTableCurrentCell(model_->Table().CurrentRow() - 1, model_->Table().CurrentColumn());
    };
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, rowsMoving);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, rowsMoving);
    connect(model, &QAbstractItemModel::rowsInserted, this, rowsMoved);
    connect(model, &QAbstractItemModel::rowsRemoved, this, rowsMoved);
    ShowTableCurrentCell(model->Table().CurrentRow() - 1, model->Table().CurrentColumn());
}

void ParameterGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid() && !rowsMoving_) {
        model_->Table().SetCurrentCell(current.row() + 1, current.column());
    }
}

void ParameterGrid::ShowTableCurrentCell(int row, int column) {
    const QModelIndex cell = model_->index(row, column);
    // Ends the round trip: a change that began in the view comes back to a cursor already in place
    // and stops here.
    if (cell != currentIndex()) {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    }
}
