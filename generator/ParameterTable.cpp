/*
 * Stores the parameters as a vector and presents it as grid rows, where data row r is entry r - 1.
 * An empty vector still shows one blank row, so going between no entries and one changes a row's
 * content but not the row count, and is reported with RowsChanged or CellChanged. Insertions and
 * removals are announced before the vector changes and confirmed after it, and an observer relies
 * on that pairing. Names are checked before anything is written.
 */
#include "ParameterTable.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace stubwright {

// Shared stand-by whose handlers do nothing, so callers of Notify need no null test.
TableObserver ParameterTable::silent_;

namespace {
// Cell returns a reference, so the blank row needs a string that outlives the call.
const std::string kEmpty;
}

ParameterTable::ParameterTable(std::vector<Parameter> entries) : entries_(std::move(entries)) {
    for (const Parameter& entry : entries_) {
        CheckName(entry.name);
    }
}

ParameterTable::ParameterTable(const ParameterTable& other)
    : entries_(other.entries_),
      currentRow_(other.currentRow_),
      currentColumn_(other.currentColumn_) {}

// Keeps this table's own observer. The difference in length is reported as rows at the end: going
// from three entries to one announces rows 2 to 3 as removed, then row 1 as changed.
ParameterTable& ParameterTable::operator=(const ParameterTable& other) {
    if (this == &other) {
        return *this;
    }
    const int oldLast = LastRow();
    const int newLast = other.LastRow();
    if (newLast < oldLast) {
        Notify().RowsAboutToBeRemoved(newLast + 1, oldLast);
    } else if (newLast > oldLast) {
        Notify().RowsAboutToBeInserted(oldLast + 1, newLast);
    }
    entries_ = other.entries_;
    currentRow_ = other.currentRow_;
    currentColumn_ = other.currentColumn_;
    if (newLast < oldLast) {
        Notify().RowsRemoved();
    } else if (newLast > oldLast) {
        Notify().RowsInserted();
    }
    Notify().RowsChanged(1, std::min(oldLast, newLast));
    Notify().CurrentCellChanged();
    return *this;
}

void ParameterTable::CheckRow(int row) const {
    if (row < 1 || row > LastRow()) {
        throw std::out_of_range("Parameter row " + std::to_string(row) + " out of range");
    }
}

void ParameterTable::CheckName(const std::string& name) {
    if (name.find('=') != std::string::npos) {
        throw InvalidName();
    }
}

const std::string& ParameterTable::Cell(int row, int column) const {
    CheckRow(row);
    if (entries_.empty()) {
        return kEmpty;
    }
    const Parameter& entry = entries_[static_cast<size_t>(row - 1)];
    return column == NameColumn ? entry.name : entry.type;
}

void ParameterTable::SetCell(int row, int column, const std::string& text) {
    CheckRow(row);
    if (column == NameColumn) {
        CheckName(text);
    }
    // With no entries CheckRow lets only row 1 through, so the one entry added here is the one
    // written.
    if (entries_.empty()) {
        entries_.emplace_back();
    }
    Parameter& entry = entries_[static_cast<size_t>(row - 1)];
    (column == NameColumn ? entry.name : entry.type) = text;
    Notify().CellChanged(row, column);
}

bool ParameterTable::IsEmptyEntry(int row) const {
    CheckRow(row);
    return !entries_.empty() && Name(row).empty() && Type(row).empty();
}

void ParameterTable::InsertRow(const std::string& name, const std::string& type, bool append) {
    CheckName(name);
    if (IsEmptyEntry(currentRow_)) {
        SetName(currentRow_, name);
        SetType(currentRow_, type);
        return;
    }
    // The blank row is already on show, so it changes and no row is inserted.
    if (entries_.empty()) {
        entries_.push_back({name, type});
        Notify().RowsChanged(1, 1);
        return;
    }
    // With three entries, append gives row 4. Otherwise, with row 2 current, the new pair becomes
    // row 2 and the old one moves to row 3.
    const int row = append ? LastRow() + 1 : currentRow_;
    Notify().RowsAboutToBeInserted(row, row);
    entries_.insert(entries_.begin() + (row - 1), {name, type});
    Notify().RowsInserted();
}

void ParameterTable::DeleteRow(int row) {
    CheckRow(row);
    if (entries_.empty()) {
        return;
    }
    if (entries_.size() == 1) {
        entries_.clear();
        Notify().RowsChanged(1, 1);
        return;
    }
    const int oldCurrent = currentRow_;
    // Only a current cell on the last row moves up. With row 2 of 3 current, deleting row 1 leaves
    // the number at 2, which then shows the next entry.
    if (currentRow_ == LastRow()) {
        --currentRow_;
    }
    Notify().RowsAboutToBeRemoved(row, row);
    entries_.erase(entries_.begin() + (row - 1));
    currentRow_ = std::min(currentRow_, LastRow());
    Notify().RowsRemoved();
    if (currentRow_ != oldCurrent) {
        Notify().CurrentCellChanged();
    }
}

void ParameterTable::RemoveAll() {
    // Reduces to one entry first, because one row stays visible; clearing that entry is then just
    // a change of row 1.
    if (entries_.size() > 1) {
        Notify().RowsAboutToBeRemoved(2, LastRow());
        entries_.resize(1);
        Notify().RowsRemoved();
    }
    entries_.clear();
    Notify().RowsChanged(1, 1);
    if (currentRow_ != 1) {
        currentRow_ = 1;
        Notify().CurrentCellChanged();
    }
}

void ParameterTable::SetCurrentCell(int row, int column) {
    row = std::clamp(row, 1, LastRow());
    column = std::clamp(column, NameColumn, TypeColumn);
    if (row == currentRow_ && column == currentColumn_) {
        return;
    }
    currentRow_ = row;
    currentColumn_ = column;
    Notify().CurrentCellChanged();
}

void ParameterTable::MoveCurrentCell(int row, int column) {
    row = std::clamp(row, 1, LastRow());
    if (row != currentRow_ && IsEmptyEntry(currentRow_)) {
        const int left = currentRow_;
        // Leaving empty row 2 for row 4 must land on row 3, where the target entry stands after
        // the deletion.
        if (row > left) {
            --row;
        }
        DeleteRow(left);
    }
    SetCurrentCell(row, column);
}

void ParameterTable::InsertEmptyEntry() {
    // A current row with a name is not an empty entry, so InsertRow adds a row here and never
    // fills the current one.
    if (!Name(currentRow_).empty()) {
        InsertRow("", "", false);
    }
}

void ParameterTable::AppendEmptyEntry() {
    if (!Name(currentRow_).empty()) {
        InsertRow("", "", true);
        SetCurrentCell(LastRow(), currentColumn_);
    }
}

}  // namespace stubwright
