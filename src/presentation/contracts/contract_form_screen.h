#pragma once

#include "domain/models/buyer.h"
#include "domain/models/contract.h"
#include "domain/models/kitten.h"
#include "presentation/contracts/parts/contract_pdf_fill.h"
#include "repositories/subscription.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class AppBar;
class DateField;
class DropDown;
class FormFrame;
class QCheckBox;
class QPushButton;
class QToolButton;
class TextAreaField;
class TextField;
struct AppContext;

// Creates and edits one contract: type, date, buyer, kitten, price (kitten agreements),
// signed, notes. Print and "Save a copy…" build the contract document from what the form
// holds now, saved or not. A price the form cannot read unambiguously ("1,500",
// "1.500,00", "abc") shows a message at the field and blocks saving and printing.
class ContractFormScreen : public QWidget {
    Q_OBJECT
public:
    ContractFormScreen(AppContext& context, std::optional<QString> contractId,
                       std::optional<ContractType> presetType = std::nullopt,
                       std::optional<QString> kittenId = std::nullopt, std::optional<QString> buyerId = std::nullopt,
                       QWidget* parent = nullptr);
    ~ContractFormScreen() override;

    bool isLoading() const { return _loading; }
    bool isWritePending() const;
    const std::optional<Contract>& loadedContract() const { return _loaded; }

    void save();
    void remove();
    void print();
    void saveCopy();
    // The document's record from the form's values and the records they name.
    QFuture<ContractPdfData> pdfData();
    QString pdfFileName() const;

    AppBar* appBar() const;
    QToolButton* deleteAction() const;
    DropDown* typeField() const { return _type; }
    DateField* dateField() const { return _date; }
    DropDown* buyerField() const { return _buyer; }
    DropDown* kittenField() const { return _kitten; }
    TextField* priceField() const { return _price; }
    QCheckBox* signedSwitch() const { return _signed; }
    TextAreaField* notesField() const { return _notes; }
    QPushButton* printButton() const { return _print; }
    QPushButton* saveCopyButton() const { return _share; }
    QPushButton* saveButton() const;

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void _fill(const Contract& contract);
    void _showPrice();
    bool _checkPrice();
    void _withPdf(std::function<void(const QByteArray&)> use);
    ContractType _currentType() const;
    QString _currency() const;
    void _retranslate();

    AppContext& _context;
    const std::optional<QString> _routeId;
    const QString _newId;
    bool _loading;
    bool _pdfPending = false;
    std::optional<Contract> _loaded;
    QDateTime _dateTime;
    QList<Buyer> _buyers;
    QList<Kitten> _kittens;

    FormFrame* _frame;
    DropDown* _type;
    DateField* _date;
    DropDown* _buyer;
    DropDown* _kitten;
    TextField* _price;
    QCheckBox* _signed;
    TextAreaField* _notes;
    QPushButton* _print;
    QPushButton* _share;
    QWidget* _hint;
    Subscription _loadSubscription;
    Subscription _buyersSubscription;
    Subscription _kittensSubscription;
};
