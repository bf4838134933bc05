#pragma once

#include "presentation/parts/scroll_page.h"

#include <QList>

class KitLabel;
class QAbstractButton;
struct AppContext;

// The breeder guides: an introduction and nine topics that open and close one by one.
class EducationScreen : public ScrollPage {
    Q_OBJECT
public:
    explicit EducationScreen(AppContext& context, QWidget* parent = nullptr);

    int topicCount() const { return _topics.size(); }
    QAbstractButton* topicHeader(int index) const;
    bool isTopicOpen(int index) const;
    QString topicTitle(int index) const;
    QString topicBody(int index) const;

private:
    struct Topic {
        QAbstractButton* header;
        KitLabel* title;
        QWidget* bodyBox;
        KitLabel* body;
    };
    QList<Topic> _topics;
};
