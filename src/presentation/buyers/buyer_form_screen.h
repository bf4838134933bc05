#pragma once

#include "domain/models/buyer.h"
#include "domain/models/kitten.h"
#include "domain/models/payment.h"
#include "repositories/subscription.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppBar;
class FormFrame;
class KitLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TextAreaField;
class TextField;
struct AppContext;

// Creates and edits one buyer. For a buyer that was found, the kittens linked to it and
// its payments follow below, with a button that records a new payment; an id that names
// no stored buyer shows neither, so no payment can be recorded for a buyer that does not
// exist. A new buyer's id is chosen when the form opens; saves and deletes are ignored
// while a write is pending.
class BuyerFormScreen : public QWidget {
    Q_OBJECT
public:
    BuyerFormScreen(AppContext& context, std::optional<QString> buyerId, QWidget* parent = nullptr);
    ~BuyerFormScreen() override;

    bool isLoading() const { return _loading; }
    const std::optional<Buyer>& loadedBuyer() const { return _loaded; }
    bool isWritePending() const;

    void save();
    void remove();
    void addPayment();

    AppBar* appBar() const;
    QToolButton* deleteAction() const;
    TextField* nameField() const { return _name; }
    TextField* emailField() const { return _email; }
    TextField* phoneField() const { return _phone; }
    TextField* addressField() const { return _address; }
    TextAreaField* notesField() const { return _notes; }
    QPushButton* saveButton() const;
    QPushButton* cancelButton() const;
    // The kittens and payments sections, shown for a found buyer only.
    QWidget* linkedSections() const { return _sections; }
    QStringList linkedKittenTexts() const;
    // Each payment row as its amount text and its category · date text.
    QList<std::pair<QString, QString>> paymentTexts() const;
    QPushButton* addPaymentButton() const { return _addPayment; }

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void _showLoaded();
    void _showKittens();
    void _showPayments();
    void _retranslate();

    AppContext& _context;
    const std::optional<QString> _routeId;
    const QString _newId;
    bool _loading;
    std::optional<Buyer> _loaded;
    QList<Kitten> _kittens;
    QList<Payment> _payments;

    FormFrame* _frame;
    TextField* _name;
    TextField* _email;
    TextField* _phone;
    TextField* _address;
    TextAreaField* _notes;
    QWidget* _sections;
    QVBoxLayout* _kittenRows;
    KitLabel* _noKittens;
    QVBoxLayout* _paymentRows;
    KitLabel* _noPayments;
    QPushButton* _addPayment;
    // Last: dropped before the widgets go.
    Subscription _loadSubscription;
    Subscription _kittensSubscription;
    Subscription _paymentsSubscription;
};
