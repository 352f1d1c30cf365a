#include "core/Transaccion.h"

#include "core/clsBDD.h"
#include "platform/database/Connection.h"

Transaccion::Transaccion(clsBDD& bdd, Tipo tipo) : bdd_(bdd) {
    switch (tipo) {
        case kEscritura: bdd.IniciaTrans(); break;
        case kExclusiva: bdd.Motor().begin(platform::Access::Exclusive); break;
        case kLectura: bdd.Motor().begin(platform::Access::Snapshot); break;
    }
}

Transaccion::~Transaccion() {
    if (abierta_) bdd_.CancelaTrans();
}

void Transaccion::Confirma() {
    abierta_ = false;
    bdd_.TerminaTrans();
}
