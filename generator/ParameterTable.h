// The parameter table: ordered (name, type) entries shown under a title row, with one current cell.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace stubwright {

struct Parameter {
    std::string name, type;
    bool operator==(const Parameter&) const = default;
};

// Told of every change, so that a view over the table never keeps a copy of its own.
// Rows are grid rows: data rows count from 1, under the title row 0.
class TableObserver {
public:
    virtual ~TableObserver() = default;
    virtual void RowsAboutToBeInserted(int /*first*/, int /*last*/) {}
    virtual void RowsInserted() {}
    virtual void RowsAboutToBeRemoved(int /*first*/, int /*last*/) {}
    virtual void RowsRemoved() {}
    virtual void RowsChanged(int /*first*/, int /*last*/) {}
    // One cell of data row ROW was written.
    virtual void CellChanged(int /*row*/, int /*column*/) {}
    virtual void CurrentCellChanged() {}
};

// A parameter name never holds "=": writing one throws this, and the table keeps what it had.
class InvalidName : public std::invalid_argument {
public:
    InvalidName() : std::invalid_argument("Key may not contain equals sign (\"=\")") {}
};

class ParameterTable {
public:
    static constexpr int NameColumn = 0;
    static constexpr int TypeColumn = 1;

    ParameterTable() = default;
    explicit ParameterTable(std::vector<Parameter> entries);
    // Copies take the entries and the current cell, never the observer.
    ParameterTable(const ParameterTable& other);
    ParameterTable& operator=(const ParameterTable& other);

    // Counts the title row; a table with no entries still shows one blank row, so never below 2.
    int RowCount() const { return static_cast<int>(entries_.empty() ? 2 : entries_.size() + 1); }
    const std::vector<Parameter>& Entries() const { return entries_; }

    // Data row r, 1 to RowCount() - 1; anything else throws std::out_of_range.
    const std::string& Name(int row) const { return Cell(row, NameColumn); }
    const std::string& Type(int row) const { return Cell(row, TypeColumn); }
    const std::string& Cell(int row, int column) const;
    void SetName(int row, const std::string& text) { SetCell(row, NameColumn, text); }
    void SetType(int row, const std::string& text) { SetCell(row, TypeColumn, text); }
    // Writing row 1 of a table with no entries creates the entry.
    void SetCell(int row, int column, const std::string& text);

    // An entry whose name and type are both empty; the blank row of an empty table is no entry.
    bool IsEmptyEntry(int row) const;

    // Fills the current row when it holds an empty entry; otherwise adds the pair at the end
    // (append) or before the current row. The current row keeps its number.
    void InsertRow(const std::string& name, const std::string& type, bool append);
    // Removes entry r; does nothing on the blank row of a table with no entries.
    void DeleteRow(int row);
    void RemoveAll();

    int CurrentRow() const { return currentRow_; }
    int CurrentColumn() const { return currentColumn_; }
    // Row clamped to the data rows, column to 0 or 1.
    void SetCurrentCell(int row, int column);
    // Moves the current cell as the user does: a row left behind that holds an empty entry is
    // deleted first, and a target below it follows its entry up one row.
    void MoveCurrentCell(int row, int column);
    // Inserts an empty entry before the current row, which then shows it; only when the current
    // row's name is not empty.
    void InsertEmptyEntry();
    // Appends an empty entry and moves the current cell to it; only when the current row's name
    // is not empty.
    void AppendEmptyEntry();

    void SetObserver(TableObserver* observer) { observer_ = observer; }

private:
    void CheckRow(int row) const;
    static void CheckName(const std::string& name);
    int LastRow() const { return RowCount() - 1; }

    std::vector<Parameter> entries_;
    int currentRow_ = 1;
    int currentColumn_ = TypeColumn;
    TableObserver* observer_ = nullptr;
    static TableObserver silent_;
    TableObserver& Notify() const { return observer_ ? *observer_ : silent_; }
};

}  // namespace stubwright
