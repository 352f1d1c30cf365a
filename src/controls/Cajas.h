#pragma once

#include <QString>
#include <functional>

class QWidget;

// The message boxes. Their texts are shown as written, never as markup.

// With the exclamation icon.
void Atencion(QWidget* padre, const QString& texto, const QString& titulo = "Atención");
void AtencionConPitido(QWidget* padre, const QString& texto);

// "Atención", with the information icon.
void Informa(QWidget* padre, const QString& texto);

// "Error", with the critical icon and the cause, if any, below the text.
void MuestraError(QWidget* padre, const QString& texto, const QString& causa = {});

// Yes or No, with No preselected.
bool Pregunta(QWidget* padre, const QString& titulo, const QString& texto);

inline const QString kFalloAlLeer = "No se logró leer la información de la base de datos.";

// Where a form meets work that can fail: if it throws, one "Error" box says `fallo` and why, and the answer
// is false. By then the work's transaction has been rolled back.
bool Intenta(QWidget* padre, const QString& fallo, const std::function<void()>& trabajo);
