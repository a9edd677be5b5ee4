// Drawing and editing of the cells of one input grid: kind pictograms in
// column 0, the length caption as a fixed cell, and a cell editor whose keys
// go through the grid's own rules.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

namespace travo {

class TSiatkaArkusza;

class TDelegatArkusza : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TDelegatArkusza(TSiatkaArkusza* siatka);

  void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
  QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem& opcje,
                        const QModelIndex& indeks) const override;
  // The cell follows the editor while it is open; writing the same text back
  // into the editor would only move its cursor.
  void setEditorData(QWidget* edytor, const QModelIndex& indeks) const override;

  // The open cell editor, or null.
  QLineEdit* Edytor() const { return edytor_; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  void RysujRodzaj(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const;
  void RysujStalaKomorke(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const;

  TSiatkaArkusza* siatka_;
  mutable QPointer<QLineEdit> edytor_;
};

}  // namespace travo
