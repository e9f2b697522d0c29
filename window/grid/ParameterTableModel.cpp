/*
 * Translates between Qt's model calls and the parameter table. Reads, edits and cursor moves go
 * down to table_, and the table reports changes back through the observer methods, which turn them
 * into Qt's signals. Table rows are one higher than model rows, so each crossing adds or subtracts
 * one.
 */
#include "ParameterTableModel.h"

ParameterTableModel::ParameterTableModel(QObject* parent) : QAbstractTableModel(parent) {
    table_.SetObserver(this);
}

ParameterTableModel::~ParameterTableModel() {
    // table_ is destroyed after this body, so it is detached first and makes no calls to a model
    // being torn down.
    table_.SetObserver(nullptr);
}

QModelIndex ParameterTableModel::CurrentCell() const {
    return index(table_.CurrentRow() - 1, table_.CurrentColumn());
}

void ParameterTableModel::MoveCurrentCell(const QModelIndex& cell) {
    table_.MoveCurrentCell(cell.row() + 1, cell.column());
}

int ParameterTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a flat table have no children. Table row 0 is not
    // shown, hence one row less.
    return parent.isValid() ? 0 : table_.RowCount() - 1;
}

int ParameterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ParameterTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return QString::fromStdString(table_.Cell(index.row() + 1, index.column()));
}

bool ParameterTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    // Emits no dataChanged itself; that comes from the table's RowsChanged or CellChanged. A
    // refused name leaves as an exception, which ParameterCellDelegate::Store catches.
    table_.SetCell(index.row() + 1, index.column(), value.toString().toStdString());
    return true;
}

QVariant ParameterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    return section == stubwright::ParameterTable::NameColumn ? tr("Parameter Name") : tr("Type");
}

Qt::ItemFlags ParameterTableModel::flags(const QModelIndex& index) const {
    // Without this flag the view would open no editor.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void ParameterTableModel::RowsAboutToBeInserted(int first, int last) {
    // Qt needs this call before the rows change and endInsertRows after, so that views and
    // persistent indexes stay in step.
    beginInsertRows({}, first - 1, last - 1);
}

void ParameterTableModel::RowsInserted() {
    endInsertRows();
}

void ParameterTableModel::RowsAboutToBeRemoved(int first, int last) {
    beginRemoveRows({}, first - 1, last - 1);
}

void ParameterTableModel::RowsRemoved() {
    endRemoveRows();
}

void ParameterTableModel::RowsChanged(int first, int last) {
    // An empty range, with last below first, has no cells to report. Table rows 2 to 4 become
    // model rows 1 to 3, in both columns.
    if (first <= last) {
        emit dataChanged(index(first - 1, 0), index(last - 1, 1));
    }
}

void ParameterTableModel::CellChanged(int row, int column) {
    const QModelIndex cell = index(row - 1, column);
    emit dataChanged(cell, cell);
}

void ParameterTableModel::CurrentCellChanged() {
    emit currentCellChanged();
}
