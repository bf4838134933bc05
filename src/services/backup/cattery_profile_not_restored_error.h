#pragma once

#include <QException>

#include <exception>
#include <string>

// A restore kept every record of the file, but storing the file's cattery profile failed
// afterwards: the records stay restored, the profile stays as it was. The data screen
// says so in its own text; cause is the store's error.
class CatteryProfileNotRestoredError : public QException {
public:
    explicit CatteryProfileNotRestoredError(std::exception_ptr cause) : _cause(std::move(cause))
    {
        try {
            if (_cause)
                std::rethrow_exception(_cause);
        } catch (const std::exception& e) {
            _what += std::string(": ") + e.what();
        } catch (...) {
        }
    }

    std::exception_ptr cause() const { return _cause; }

    const char* what() const noexcept override { return _what.c_str(); }
    void raise() const override { throw *this; }
    CatteryProfileNotRestoredError* clone() const override { return new CatteryProfileNotRestoredError(*this); }

private:
    std::exception_ptr _cause;
    std::string _what = "The records were restored; the cattery profile could not be stored";
};
