// Keeps a row count from the table's notifications alone, as a view would, and checks every one.
#pragma once

#include "Invariants.h"
#include "ParameterTable.h"

namespace stubwright::fuzz {

// Acts as a strict observer: each insertion or removal must come as an announcement followed by
// its completion, with no other notification in between. The table must outlive the mirror, which
// registers itself on construction and takes itself off on destruction.
class RowCountMirror : public TableObserver {
public:
    explicit RowCountMirror(ParameterTable& table) : table_(table), rows_(table.RowCount()) {
        table_.SetObserver(this);
    }
    ~RowCountMirror() override { table_.SetObserver(nullptr); }
    RowCountMirror(const RowCountMirror&) = delete;
    RowCountMirror& operator=(const RowCountMirror&) = delete;

    int Rows() const { return rows_; }

    void RowsAboutToBeInserted(int first, int last) override {
        Require(pending_ == 0, "insertion announced while another change is pending");
        // first may equal rows_, which is an insertion after the last row: with 3 rows, rows 3 to
        // 4 may be added and pending_ becomes 2.
        Require(first >= 1 && first <= rows_ && last >= first, "inserted rows out of range");
        pending_ = last - first + 1;
    }
    void RowsInserted() override {
        Require(pending_ > 0, "rows inserted without an announcement");
        rows_ += pending_;
        pending_ = 0;
        // The table must already have its new size when it sends this, or the counts differ.
        Require(rows_ == table_.RowCount(), "row count after insertion differs from the table's");
    }
    void RowsAboutToBeRemoved(int first, int last) override {
        Require(pending_ == 0, "removal announced while another change is pending");
        // Unlike for an insertion, the rows must exist already, so last stays below rows_.
        Require(first >= 1 && last >= first && last < rows_, "removed rows out of range");
        pending_ = -(last - first + 1);
    }
    void RowsRemoved() override {
        Require(pending_ < 0, "rows removed without an announcement");
        rows_ += pending_;
        pending_ = 0;
        Require(rows_ == table_.RowCount(), "row count after removal differs from the table's");
    }
    void RowsChanged(int first, int last) override {
        Require(pending_ == 0, "rows changed in the middle of an insertion or removal");
        Require(first >= 1 && last >= first && last < table_.RowCount(),
                "changed rows out of range");
    }
    void CellChanged(int row, int column) override {
        Require(pending_ == 0, "a cell changed in the middle of an insertion or removal");
        Require(row >= 1 && row < table_.RowCount() && (column == 0 || column == 1),
                "changed cell out of range");
    }
    void CurrentCellChanged() override {
        Require(pending_ == 0, "current cell moved in the middle of an insertion or removal");
    }

private:
    ParameterTable& table_;
    int rows_;
    // Rows announced but not yet completed: positive for an insertion, negative for a removal, 0
    // when none is under way. Removing rows 2 to 3 sets it to -2.
    int pending_ = 0;
};

}  // namespace stubwright::fuzz
