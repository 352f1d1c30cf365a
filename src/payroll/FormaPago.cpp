/*
 * Keeps the letter and the wording of each pay form in a single switch, and reads a letter by
 * comparing it with what that switch would write.
 */
#include "payroll/FormaPago.h"

namespace {

struct Textos {
    const char* letra;
    const char* nombre;
    const char* frecuencia;
};

Textos TextosDe(FormaPago forma) {
    // With no default label, a compiler can warn when a form is added to the enum but not here.
    switch (forma) {
        case FormaPago::kMensual: return {"M", "Mensual", "Mensualmente."};
        case FormaPago::kQuincenal: return {"Q", "Quincenal", "Quincenalmente."};
        case FormaPago::kSemanal: return {"S", "Semanal", "Semanalmente."};
        case FormaPago::kDiaria: return {"D", "Diario", "Diariamente."};
        case FormaPago::kPorHora: return {"H", "Hora", "por Hora."};
        case FormaPago::kOtra: break;
    }
    return {"", "", ""};
}

}  // namespace

FormaPago LeeFormaPago(const QString& letra) {
    // A form left out of kFormasDePago could be written but not read back: its letter would come
    // out as kOtra.
    for (const FormaPago forma : kFormasDePago) {
        if (letra == Letra(forma)) return forma;
    }
    return FormaPago::kOtra;
}

QString Letra(FormaPago forma) {
    return TextosDe(forma).letra;
}

QString Nombre(FormaPago forma) {
    return TextosDe(forma).nombre;
}

QString Frecuencia(FormaPago forma) {
    return TextosDe(forma).frecuencia;
}
