#include "platform/db/dataset_delegate.h"

#include "platform/db/dataset.h"
#include "platform/db/dataset_grid_keys.h"
#include "platform/db/field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

// A line edit with a "..." button; the button closes the editor and runs the column's hook.
class EllipsisEditor : public QWidget {
public:
    EllipsisEditor(QWidget* parent, const QStyledItemDelegate* delegate, DatasetModel* model,
                   const QModelIndex& index)
        : QWidget(parent), edit(new QLineEdit(this)) {
        setObjectName(u"ellipsisEditor"_s);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* button = new QToolButton(this);
        button->setObjectName(u"ellipsisButton"_s);
        button->setText(u"..."_s);
        layout->addWidget(edit, 1);
        layout->addWidget(button);
        setFocusProxy(edit);
        const QPersistentModelIndex where(index);
        QPointer<DatasetModel> m(model);
        auto* del = const_cast<QStyledItemDelegate*>(delegate);
        connect(button, &QToolButton::clicked, this, [this, del, where, m] {
            emit del->commitData(this);
            emit del->closeEditor(this, QAbstractItemDelegate::NoHint);
            // the hook may open a dialog: run it after this editor is gone
            QTimer::singleShot(0, m.data(), [where, m] {
                if (m && where.isValid()) m->triggerEllipsis(where);
            });
        });
    }
    QLineEdit* edit;
};

} // namespace

DatasetDelegate::DatasetDelegate(DatasetModel* model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model) {}

QWidget* DatasetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    if (index.column() >= m_model->columns().size()) return QStyledItemDelegate::createEditor(parent, option, index);
    const GridColumn& c = m_model->columns().at(index.column());
    // A typed text column's editor takes no more than the column holds.
    const Field* f = m_model->dataset() ? m_model->dataset()->findField(c.fieldName) : nullptr;
    const int limit = f && f->type() == FieldType::String && f->size() > 0 ? f->size() : 0;
    auto limited = [limit](QLineEdit* e) {
        if (e && limit > 0) e->setMaxLength(limit);
    };
    if (!c.pickList.isEmpty()) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(u"pickList"_s);
        combo->setEditable(true);
        combo->addItems(c.pickList);
        // Not limited: a list's item may be a caption stored as a shorter code.
        return combo;
    }
    if (c.onEllipsis) {
        auto* e = new EllipsisEditor(parent, this, m_model, index);
        limited(e->edit);
        return e;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    limited(qobject_cast<QLineEdit*>(editor));
    return editor;
}

void DatasetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    // what is typed replaces the cell's text, as in a plain cell
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentText(text);
        if (combo->lineEdit()) combo->lineEdit()->selectAll();
        return;
    }
    if (auto* e = dynamic_cast<EllipsisEditor*>(editor)) {
        e->edit->setText(text);
        e->edit->selectAll();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void DatasetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    m_refused = false;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        m_refused = !model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    if (auto* e = dynamic_cast<EllipsisEditor*>(editor)) {
        if (e->edit->isModified()) m_refused = !model->setData(index, e->edit->text(), Qt::EditRole);
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        m_refused = !model->setData(index, e->text(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool DatasetDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    // The message of a refused value takes the focus from the editor while its text is being
    // committed: that is no leaving of the cell, and the text is not committed a second time.
    if (m_committing && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)) return false;
    if (!m_keys || !editor || event->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(object, event);
    auto* k = static_cast<QKeyEvent*>(event);
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->view() && combo->view()->isVisible())
        return QStyledItemDelegate::eventFilter(object, event);
    // The grid takes the focus back from its closed cell editor, also when a box about a refused
    // value has left the window inactive meanwhile (the view would then not take it, and the
    // focus would move on to the window's next widget).
    QPointer<QAbstractItemView> view = qobject_cast<QAbstractItemView*>(parent());
    const auto close = [this, editor = QPointer<QWidget>(editor), view] {
        if (!editor) return;
        const QWidget* f = editor->window()->focusWidget();
        const bool hadFocus = f && (f == editor || editor->isAncestorOf(f));
        emit closeEditor(editor, NoHint);
        if (hadFocus && view && view->isVisible()) view->setFocus(Qt::OtherFocusReason);
    };
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool backwards = k->key() == Qt::Key_Backtab;
        QPointer<DatasetGridKeys> keys(m_keys);
        QPointer<QAbstractItemView> grid(qobject_cast<QAbstractItemView*>(parent()));
        m_committing = true;
        emit commitData(editor);
        m_committing = false;
        const bool refused = m_refused;
        close();
        if (!refused && keys) keys->moveOn(backwards);
        // A refused value: the grid keeps the focus on its cell, also once the message's window
        // has given the activation back (the closed editor would hand it to the window's next
        // field).
        if (refused && grid) grid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return QStyledItemDelegate::eventFilter(object, event);
    }
}

void attachDatasetView(QTableView* view, DatasetModel* model) {
    view->setModel(model);
    // leaving a row posts it through the dataset (below); the view's own submit on a row change
    // would also post a new row that the dataset has just moved to
    QObject::disconnect(view->selectionModel(), SIGNAL(currentRowChanged(QModelIndex, QModelIndex)), model,
                        SLOT(submit()));
    auto* delegate = new DatasetDelegate(model, view);
    view->setItemDelegate(delegate);
    delegate->setGridKeys(new DatasetGridKeys(view, model));
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    auto applyLayout = [view, model] {
        const int cw = view->fontMetrics().averageCharWidth();
        // at least as wide as the title (its widest line)
        for (int c = 0; c < model->columnCount(); ++c)
            view->setColumnWidth(c, std::max(model->columnWidthPixels(c, cw),
                                             view->horizontalHeader()->sectionSizeHint(c)));
        view->setEditTriggers(
            model->isReadOnly() ? QAbstractItemView::NoEditTriggers
                                : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    };
    applyLayout();
    QObject::connect(model, &QAbstractItemModel::modelReset, view, applyLayout);

    auto syncing = std::make_shared<bool>(false);
    Dataset* ds = model->dataset();
    // grid -> dataset
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [view, model, ds, syncing](const QModelIndex& now, const QModelIndex& before) {
                         if (*syncing || !now.isValid() || !ds || now.row() == before.row()) return;
                         if (model->setCurrentRow(now.row())) return;
                         // refused: back to the dataset's row
                         QTimer::singleShot(0, view, [view, model, ds, syncing, col = now.column()] {
                             if (!ds || ds->currentIndex() < 0) return;
                             *syncing = true;
                             view->setCurrentIndex(model->index(ds->currentIndex(), col));
                             *syncing = false;
                         });
                     });
    // dataset -> grid
    if (ds) {
        QObject::connect(ds, &Dataset::currentRowChanged, view, [view, model, syncing](int row) {
            if (*syncing || row < 0 || row >= model->rowCount()) return;
            const int col = std::max(0, view->currentIndex().column());
            if (view->currentIndex().row() == row) return;
            *syncing = true;
            view->setCurrentIndex(model->index(row, col));
            *syncing = false;
        });
    }
    // a model reset replaces the selection model's indexes; keep the current row visible
    QObject::connect(model, &QAbstractItemModel::modelReset, view, [view, model, ds, syncing] {
        if (!ds || ds->currentIndex() < 0 || ds->currentIndex() >= model->rowCount()) return;
        *syncing = true;
        view->setCurrentIndex(model->index(ds->currentIndex(), 0));
        *syncing = false;
    });
}

void setRowChooser(QTableView* view, std::function<void()> choose) {
    if (auto* keys = view->findChild<DatasetGridKeys*>(QString(), Qt::FindDirectChildrenOnly))
        keys->setRowChooser(std::move(choose));
}

} // namespace kelm::db
