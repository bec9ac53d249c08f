/*
 * Edits the pier types in a grid and draws one of them in plan beside it. The grid's cells are the
 * only store: Piers, SetPiers and PreviewPier convert between rows of text and PierInputs through
 * PierKeys, whose order is the column order. Edits and row changes invalidate the preview, which
 * then asks PreviewPier for a pier or for a note saying why there is none. ShowInputError goes the
 * other way, from an error message back to the cell it names.
 */
#include "ui/pier_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <exception>

#include "common/number_parse.h"
#include "graphics/bridge_drawing.h"
#include "graphics/pier_plan.h"
#include "project/project_file.h"
#include "ui/data_grid.h"
#include "ui/form_tools.h"
#include "ui/help.h"
#include "ui/table_preview.h"

namespace brenvale {

namespace {

// The grid's value columns are the pier's texts in the order of PierKeys: 1 the name, 4 the
// nose shape, 7 the bed condition.
constexpr int NameColumn = 1;
// These numbers follow the order of PierKeys: a change there must be made here too, or the word
// lists open in the wrong columns.
constexpr int ShapeColumn = 4;
constexpr int BedColumn = 7;

// A cell picked from a list of words (the words of the project file); pasted texts stay as
// they are and are checked when the inputs are collected.
class TChoiceDelegate : public QStyledItemDelegate {
  public:
    TChoiceDelegate(const std::vector<std::string>& words, QObject* parent)
        : QStyledItemDelegate(parent) {
        for (const std::string& word : words) {
            words_.append(QString::fromStdString(word));
        }
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->addItems(words_);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        const int found = box->findText(index.data(Qt::EditRole).toString());
        // A text that is not among the words, such as a pasted one, opens on the first word, and
        // committing the editor then replaces it.
        box->setCurrentIndex(found >= 0 ? found : 0);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

  private:
    QStringList words_;
};

// One cell with text makes the row a pier type; a row with no cells at all counts as blank.
bool HasText(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        if (!IsBlank(cell)) {
            return true;
        }
    }
    return false;
}

PierInputs PierOfCells(const std::vector<std::string>& cells) {
    PierInputs pier;
    const std::vector<PierKey>& keys = PierKeys();
    // Stops at the shorter of the two, so a short row leaves the remaining texts as PierInputs
    // sets them.
    for (size_t i = 0; i < keys.size() && i < cells.size(); ++i) {
        pier.*keys[i].text = cells[i];
    }
    return pier;
}

}  // namespace

// The units come as a function because they can change while the page lives: each drawing asks for
// the current ones.
TPierPage::TPierPage(TDataGrid* grid, QBoxLayout* buttons, std::function<UnitSystem()> units,
                     QWidget* parent)
    : QWidget(parent), grid_(grid), units_(std::move(units)) {
    setObjectName("PierSheet");
    auto* outer = new QVBoxLayout(this);
    bothDirections_ = new QCheckBox("&Contraction scour in both flow directions");
    bothDirections_->setObjectName("BothDirectionsCb");
    bothDirections_->setStatusTip(
        "Flood rows scour the bridge section too, with the magnitude of their velocity");
    SetHelpKeyword(bothDirections_, "HTML/PierScour.html");
    outer->addWidget(bothDirections_);
    auto* caption = new QLabel(
        "Pier types for the local scour of Brenvale Scour: one row each, in the project's units. "
        "Blank cells take the defaults the column hints give.");
    caption->setWordWrap(true);
    outer->addWidget(caption);

    // A view does not own its delegates; the grid as parent deletes them.
    grid_->setItemDelegateForColumn(ShapeColumn, new TChoiceDelegate(PierShapeWords(), grid_));
    grid_->setItemDelegateForColumn(BedColumn, new TChoiceDelegate(BedConditionWords(), grid_));
    auto* row = new QHBoxLayout;
    row->addWidget(grid_, 3);
    auto* column = new QVBoxLayout;
    column->addLayout(buttons);
    column->addStretch(1);
    row->addLayout(column);
    preview_ = new TTablePreview("PierPreview", [this](int width, int height) {
        std::string note;
        const std::optional<PierType> pier = PreviewPier(note);
        TablePreview preview;
        if (pier) {
            preview = DrawPierPlan(*pier, units_(), width, height);
        } else {
            // The preview still needs a drawing when there is no pier, so it gets an empty view
            // with the note.
            preview.Drawing = NewViewDrawing();
        }
        preview.Note = note;
        return preview;
    });
    row->addWidget(preview_, 2);
    outer->addLayout(row, 1);

    InvalidateOnChanges(grid_, preview_);
    // The selection model belongs to the grid's present model. The grid must have its model before
    // this page is built, and a model set later would bring a selection model without this
    // connection.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, preview_,
            &TTablePreview::Invalidate);
}

// Blank rows are skipped, so an index here is not a grid row: with rows 0 and 2 filled, the pier
// of row 2 is number 1.
std::vector<PierInputs> TPierPage::Piers() const {
    std::vector<PierInputs> piers;
    for (const std::vector<std::string>& cells : grid_->Cells()) {
        if (HasText(cells)) {
            piers.push_back(PierOfCells(cells));
        }
    }
    return piers;
}

void TPierPage::SetPiers(const std::vector<PierInputs>& piers) {
    std::vector<std::vector<std::string>> cells;
    for (const PierInputs& pier : piers) {
        std::vector<std::string> texts;
        for (const PierKey& key : PierKeys()) {
            texts.push_back(pier.*key.text);
        }
        cells.push_back(texts);
    }
    // Pads with empty rows up to the grid's capacity and never cuts: 3 piers in a grid of 10 get 7
    // empty rows, while 12 piers stay 12.
    cells.resize(std::max(cells.size(), static_cast<size_t>(grid_->Model().Capacity())));
    grid_->SetCells(cells);
}

std::optional<PierType> TPierPage::PreviewPier(std::string& note) const {
    const std::vector<std::vector<std::string>>& cells = grid_->Cells();
    const int current = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : -1;
    int row = -1;
    // The current row wins if it has text; otherwise the loop below takes the first row that has
    // some.
    if (current >= 0 && current < static_cast<int>(cells.size()) && HasText(cells[current])) {
        row = current;
    }
    for (int i = 0; row < 0 && i < static_cast<int>(cells.size()); ++i) {
        if (HasText(cells[i])) {
            row = i;
        }
    }
    if (row < 0) {
        note = "Type a pier type into the grid to see it in plan";
        return std::nullopt;
    }
    // A half-typed row is normal while the user edits, so the collector's exception becomes the
    // note. Row index 2 reads as "Row 3: ".
    try {
        return CollectPier(PierOfCells(cells[row]));
    } catch (const std::exception& e) {
        note = "Row " + std::to_string(row + 1) + ": " + e.what();
        return std::nullopt;
    }
}

// The patterns go from narrow to wide, and the order matters. "pier name P1 used twice" would also
// match badName, with "P1 used twice" as the name, and both name messages would match field, with
// "name" as the pier.
bool TPierPage::ShowInputError(const QString& message) {
    static const QRegularExpression twice("^Input Error: pier name (.*) used twice$");
    static const QRegularExpression badName("^Input Error: pier name (.*)$");
    static const QRegularExpression field("^Input Error: pier (\\S*) (.+)$");
    std::string name;
    int column = NameColumn;
    int skip = 0;  // rows of that name to pass first
    if (const QRegularExpressionMatch match = twice.match(message); match.hasMatch()) {
        name = match.captured(1).toStdString();
        // The first row with the name is legitimate, so the second is shown.
        skip = 1;
    } else if (const QRegularExpressionMatch match = badName.match(message); match.hasMatch()) {
        name = match.captured(1).toStdString();
    } else if (const QRegularExpressionMatch match = field.match(message); match.hasMatch()) {
        name = match.captured(1).toStdString();
        const std::vector<PierKey>& keys = PierKeys();
        column = -1;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (match.captured(2).toStdString() == keys[i].field) {
                // Grid columns are one ahead of the keys: key 3 is column 4, the nose shape.
                column = static_cast<int>(i) + 1;
            }
        }
        // A message that names no known field is not about this grid, and the caller learns that
        // from false.
        if (column < 0) {
            return false;
        }
    } else {
        return false;
    }
    const std::vector<std::vector<std::string>>& cells = grid_->Cells();
    for (size_t row = 0; row < cells.size(); ++row) {
        // HasText comes first because a padded row can have no cell 0, where the name is. skip
        // falls only on rows whose name matches: starting at 1, the first match lowers it to 0 and
        // the second is taken.
        if (HasText(cells[row]) && cells[row][0] == name && skip-- == 0) {
            grid_->setCurrentIndex(grid_->Model().index(static_cast<int>(row), column));
            grid_->scrollTo(grid_->currentIndex());
            return true;
        }
    }
    return false;
}

}  // namespace brenvale
