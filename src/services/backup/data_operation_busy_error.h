#pragma once

#include <QException>

// Refusal of a backup, restore or deletion while another one is still running.
class DataOperationBusyError : public QException {
public:
    const char* what() const noexcept override { return "Another data operation is still running."; }
    void raise() const override { throw *this; }
    DataOperationBusyError* clone() const override { return new DataOperationBusyError(*this); }
};
