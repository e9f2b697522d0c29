#include "ParameterGrid.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

#include "ParameterCellDelegate.h"
#include "ParameterTableModel.h"
#include "accessibility/Announcement.h"
#include "accessibility/FocusedChild.h"
#include "accessibility/GridAccessible.h"

namespace {

// The titles row has a fixed height. Qt's own size hint would measure every title in bold for a
// height that is never used, loading a bold face before the window first shows.
class GridTitles : public QHeaderView {
public:
    explicit GridTitles(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    QSize sizeHint() const override { return {length(), minimumHeight()}; }
};

}  // namespace

ParameterGrid::ParameterGrid(ParameterTableModel* model, QWidget* parent)
    : QTableView(parent),
      model_(model),
      cells_(new ParameterCellDelegate([this](QKeyEvent* key) { return OpenCellKey(key); }, this)) {
    setHorizontalHeader(new GridTitles(this));
    verticalHeader()->hide();  // before the model comes, so that its size is never asked
    setModel(model);
    setItemDelegate(cells_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);

    // Qt draws a grid line inside its cell, so every section is one line wider than its text area.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight + kGridLine);
    QHeaderView* titles = horizontalHeader();
    titles->setHighlightSections(false);
    titles->setSectionsClickable(false);
    // The name column may be dragged to any width above one pixel.
    titles->setMinimumSectionSize(2 + kGridLine);
    titles->setFixedHeight(kRowHeight + kGridLine);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setSectionResizeMode(0, QHeaderView::Interactive);
    titles->setSectionResizeMode(1, QHeaderView::Fixed);
    titles->resizeSection(0, kNameColumnWidth + kGridLine);
    connect(titles, &QHeaderView::sectionResized, this, [this](int section) {
        if (section == 0) {
            FitTypeColumn();
        }
    });

    // While rows come and go Qt moves its cursor on its own; once they have, the table's shows.
    connect(model, &ParameterTableModel::currentCellChanged, this, &ParameterGrid::ShowCurrentCell);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ParameterGrid::ShowCurrentCell);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ParameterGrid::ShowCurrentCell);
    connect(model, &QAbstractItemModel::dataChanged, this, &ParameterGrid::TellCellsChanged);
    ShowCurrentCell();
}

void ParameterGrid::updateGeometries() {
    QTableView::updateGeometries();
    FitTypeColumn();
}

void ParameterGrid::FitTypeColumn() {
    QHeaderView* titles = horizontalHeader();
    titles->resizeSection(
        1, std::max(titles->minimumSectionSize(), viewport()->width() - titles->sectionSize(0)));
}

bool ParameterGrid::CellOpen() const {
    return cells_->OpenEditor() != nullptr;
}

void ParameterGrid::keyPressEvent(QKeyEvent* event) {
    if (GridKey(event)) {
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int row = model_->CurrentCell().row();
    switch (event->key()) {
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            OpenCell();
            return;
        case Qt::Key_Left:
            MoveTo(row, 0);
            return;
        case Qt::Key_Right:
            MoveTo(row, 1);
            return;
        case Qt::Key_Home:
            MoveTo(mods & Qt::ControlModifier ? 0 : row, 0);
            return;
        case Qt::Key_End:
            MoveTo(mods & Qt::ControlModifier ? model_->rowCount() - 1 : row, 1);
            return;
        default:
            break;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.front().isPrint() &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        // Opens the cell with the character in place of its text.
        edit(model_->CurrentCell(), AnyKeyPressed, event);
        return;
    }
    event->ignore();
}

bool ParameterGrid::OpenCellKey(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            CloseCell();
            return true;
        default:
            return GridKey(event);
    }
}

bool ParameterGrid::GridKey(const QKeyEvent* event) {
    stubwright::ParameterTable& table = model_->Table();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const QModelIndex current = model_->CurrentCell();
    const int row = current.row();
    const int column = current.column();
    const int lastRow = model_->rowCount() - 1;
    switch (event->key()) {
        case Qt::Key_Up:
            MoveTo(ctrl ? 0 : row - 1, column);
            return true;
        case Qt::Key_Down:
            if (row == lastRow && !ctrl) {
                CloseCell();
                table.AppendEmptyEntry();
            } else {
                MoveTo(ctrl ? lastRow : row + 1, column);
            }
            return true;
        case Qt::Key_PageUp:
            MoveTo(row - PageRows(), column);
            return true;
        case Qt::Key_PageDown:
            MoveTo(row + PageRows(), column);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            // Row by row through both columns, wrapping at either end.
            const int cells = 2 * (lastRow + 1);
            const bool back = event->key() == Qt::Key_Backtab || mods.testFlag(Qt::ShiftModifier);
            const int next = (2 * row + column + (back ? cells - 1 : 1)) % cells;
            MoveTo(next / 2, next % 2);
            return true;
        }
        case Qt::Key_Insert:
        case Qt::Key_Plus:
            // Ctrl+Plus too: a screen reader may take Insert as its own modifier.
            if (event->key() == Qt::Key_Insert ? mods == Qt::NoModifier
                                               : ctrl && !mods.testFlag(Qt::AltModifier)) {
                CloseCell();
                const size_t entries = table.Entries().size();
                table.InsertEmptyEntry();
                TellRows(entries, table.CurrentRow());
                return true;
            }
            return false;
        case Qt::Key_Delete:
            if (ctrl) {
                CloseCell();
                const size_t entries = table.Entries().size();
                const int deleted = table.CurrentRow();
                table.DeleteRow(deleted);
                TellRows(entries, deleted);
                return true;
            }
            return false;
        case Qt::Key_Escape:
            Escape();
            return true;
        default:
            return false;
    }
}

void ParameterGrid::Escape() {
    if (cells_->OpenCellChanged()) {
        cells_->RevertOpenCell();
        return;
    }
    CloseCell();
    stubwright::ParameterTable& table = model_->Table();
    if (table.IsEmptyEntry(table.CurrentRow())) {
        const size_t entries = table.Entries().size();
        const int deleted = table.CurrentRow();
        table.DeleteRow(deleted);
        TellRows(entries, deleted);
    }
}

// A change of rows moves no focus to tell of it.
void ParameterGrid::TellRows(size_t entriesBefore, int row) {
    const size_t entries = model_->Table().Entries().size();
    if (entries != entriesBefore) {
        accessibility::Announce((entries > entriesBefore ? QStringLiteral("Inserted row %1")
                                                         : QStringLiteral("Removed row %1"))
                                    .arg(row));
    }
}

void ParameterGrid::OpenCell() {
    if (!CellOpen()) {
        edit(model_->CurrentCell());
    }
}

void ParameterGrid::CloseCell() {
    if (QLineEdit* editor = cells_->OpenEditor()) {
        // A box shown as the text is stored may leave the focus on the editor that then goes.
        const bool editorFocused = window()->focusWidget() == editor;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (editorFocused) {
            setFocus(Qt::OtherFocusReason);
        }
    }
}

void ParameterGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    cells_->EditorClosed(editor);
}

void ParameterGrid::MoveTo(int row, int column) {
    CloseCell();
    model_->MoveCurrentCell(model_->index(std::clamp(row, 0, model_->rowCount() - 1), column));
}

int ParameterGrid::PageRows() const {
    return std::max(1, viewport()->height() / rowHeight(0));
}

void ParameterGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex cell = indexAt(event->position().toPoint());
    // Clicks below the last row do nothing; the title row is the header's.
    if (event->button() != Qt::LeftButton || !cell.isValid()) {
        return;
    }
    if (cell == model_->CurrentCell()) {
        OpenCell();
    } else {
        MoveTo(cell.row(), cell.column());
    }
}

// A drag selects nothing, a release opens nothing, and a double click does no more than its first
// click did.
void ParameterGrid::mouseMoveEvent(QMouseEvent*) {}
void ParameterGrid::mouseReleaseEvent(QMouseEvent*) {}
void ParameterGrid::mouseDoubleClickEvent(QMouseEvent*) {}

// Tab never leaves the grid: it moves between cells.
bool ParameterGrid::focusNextPrevChild(bool next) {
    const QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
    GridKey(&tab);
    return true;
}

// The current cell, not the table, is what a screen reader should say on entering the grid; told
// after Qt's own event for the table, so that a reader takes it as the last.
void ParameterGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    accessibility::TellFocusedChildAfterQt(this, [this] { return CurrentCellChild(); });
}

// Qt's table view tells a screen reader of the current cell and the selection by numbers that
// count a row header this grid does not show, and so names no cell; the grid tells it itself.
void ParameterGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    accessibility::TellFocusedChild(this, CurrentCellChild());
}

void ParameterGrid::selectionChanged(const QItemSelection& selected,
                                     const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
}

int ParameterGrid::CurrentCellChild() const {
    const QModelIndex current = model_->CurrentCell();
    return current.isValid() ? GridAccessible::ChildIndex(current.row(), current.column()) : -1;
}

// A cell speaks its value as its name, so a screen reader hears of a new value as a new name.
void ParameterGrid::TellCellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    if (!QAccessible::isActive()) {
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            renamed.setChild(GridAccessible::ChildIndex(row, column));
            QAccessible::updateAccessibility(&renamed);
        }
    }
}

void ParameterGrid::ShowCurrentCell() {
    const QModelIndex cell = model_->CurrentCell();
    if (cell != currentIndex()) {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    }
}
