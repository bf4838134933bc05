#pragma once

#include "core/routing/section_host.h"

#include <QPointer>

class QVBoxLayout;

// A section frame without navigation: shows the section page alone.
class BareSectionHost : public SectionHost {
    Q_OBJECT
public:
    explicit BareSectionHost(QWidget* parent = nullptr);
    void showSection(const QString& location, QWidget* page) override;

private:
    QVBoxLayout* _layout;
    QPointer<QWidget> _page;
};
