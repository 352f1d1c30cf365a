#pragma once

#include <QMap>

#include "core/clsBDD.h"

// The store of fingerprint templates: table enroll. All but OpenDB throw when they fail.
class DBClass {
public:
    bool OpenDB();

    void clearDB();
    void EliminaHuella(int PidHuella);
    // Returns the new template's number. Numbers are never given twice.
    int AddTemplate(const QByteArray& plantilla);

    QMap<int, QByteArray> getTemplates();
    // Empty when there is no such template.
    QByteArray getTemplate(int PidHuella);

    // Cheap to ask, and different whenever a template has been added or deleted.
    QString Version();

private:
    clsBDD bdd_;
};
