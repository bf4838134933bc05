#pragma once

#include "domain/models/buyer.h"
#include "domain/models/contract_type.h"
#include "domain/models/kitten.h"
#include "domain/validation/validate_kitten.h"
#include "repositories/subscription.h"

#include <QWidget>

#include <optional>

class DropDown;
class FormFrame;
class KitLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TextAreaField;
class TextField;
class KittenWeightDialog;
struct AppContext;

// Creates or edits one kitten of the litter named by the route: identity, colour, sex,
// birth weight and weight entries, numbers, placement, buyer, a contract reference and
// notes. For a reserved or placed kitten it stores the kitten and opens the contract form;
// from then on the form edits that stored kitten.
class KittenFormScreen : public QWidget {
    Q_OBJECT
public:
    KittenFormScreen(AppContext& context, QString litterId, std::optional<QString> kittenId = std::nullopt,
                     QWidget* parent = nullptr);
    ~KittenFormScreen() override;

    bool isLoading() const;
    bool isSaving() const;
    const std::optional<Kitten>& existing() const { return _existing; }
    // The record a save would write now; none while the birth weight does not read.
    std::optional<Kitten> draft() const;
    const QList<WeightEntry>& weightHistory() const { return _weights; }

    FormFrame* frame() const { return _frame; }
    TextField* identifierField() const { return _identifier; }
    DropDown* sexPicker() const { return _sex; }
    TextField* birthWeightField() const { return _birthWeight; }
    QPushButton* addWeightButton() const { return _addWeight; }
    QVBoxLayout* weightRows() const { return _weightRows; }
    DropDown* placementPicker() const { return _placement; }
    KitLabel* placementHelp() const { return _placementHelp; }
    DropDown* buyerPicker() const { return _buyer; }
    QToolButton* addBuyerButton() const { return _addBuyer; }
    QPushButton* agreementButton() const { return _agreement; }
    KitLabel* legacyBuyerNote() const { return _legacyBuyer; }
    KittenWeightDialog* weightDialog() const { return _weightDialog; }
    TextField* field(const QString& name) const;

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void _loaded();
    void _showWeights();
    void _showPlacement();
    void _showBuyers();
    bool _validate(std::optional<Kitten>& kitten);
    void _save();
    void _createAgreement();
    void _addWeightEntry();
    void _delete();

    AppContext& _context;
    const QString _litterId;
    const std::optional<QString> _kittenId;
    const QString _newId;
    std::optional<Kitten> _existing;
    Sex _sexValue = Sex::male;
    KittenPlacementStatus _status = KittenPlacementStatus::available;
    std::optional<QString> _buyerId;
    QList<WeightEntry> _weights;
    QList<Buyer> _buyers;

    FormFrame* _frame;
    TextField* _identifier;
    DropDown* _sex;
    TextField* _color;
    TextField* _markings;
    TextField* _birthWeight;
    QVBoxLayout* _weightRows;
    QPushButton* _addWeight;
    TextField* _microchip;
    TextField* _registration;
    DropDown* _placement;
    KitLabel* _placementHelp;
    DropDown* _buyer;
    QToolButton* _addBuyer;
    QPushButton* _agreement;
    KitLabel* _legacyBuyer;
    TextField* _contractPath;
    TextAreaField* _notes;
    KittenWeightDialog* _weightDialog = nullptr;
    Subscription _load;
    Subscription _buyerList;
};
