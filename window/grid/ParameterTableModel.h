// The Qt model over the core's parameter table: the grid shows the table, which stays the only
// holder of the entries and of the current cell.
#pragma once

#include <QAbstractTableModel>

#include "ParameterTable.h"

class ParameterTableModel : public QAbstractTableModel, private stubwright::TableObserver {
    Q_OBJECT

public:
    explicit ParameterTableModel(QObject* parent = nullptr);
    ~ParameterTableModel() override;

    stubwright::ParameterTable& Table() { return table_; }
    const stubwright::ParameterTable& Table() const { return table_; }

    // The table's current cell, which the grid shows as its own.
    QModelIndex CurrentCell() const;
    // Moves the table's current cell as the user does (see ParameterTable::MoveCurrentCell).
    void MoveCurrentCell(const QModelIndex& cell);

    // Grid row i shows data row i + 1 of the table.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void currentCellChanged();

private:
    void RowsAboutToBeInserted(int first, int last) override;
    void RowsInserted() override;
    void RowsAboutToBeRemoved(int first, int last) override;
    void RowsRemoved() override;
    void RowsChanged(int first, int last) override;
    void CellChanged(int row, int column) override;
    void CurrentCellChanged() override;

    stubwright::ParameterTable table_;
};
