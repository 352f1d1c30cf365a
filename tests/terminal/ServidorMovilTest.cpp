#include <sys/socket.h>

#include <QRandomGenerator>
#include <QTcpSocket>

#include "PantallaDePrueba.h"
#include "terminal/PaginasMoviles.h"
#include "terminal/ServidorMovil.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const QByteArray kEncabezado =
    "HTTP/1.1 200 OK\r\nServer: HTTP Internet WebServer\r\nConnection: close\r\n"
    "Content-Type: application/x-msdownload\r\n\r\n";
const QByteArray kFallo = "<body><h1>Pagina no encontrada</h1>";
const QByteArray kDesconocido = R"({"nombre":"ERROR","hora":"00:00","mensajes":)"
                                R"([{"mensaje":"Usted no se encuentra registrado en el sistema"}]})";

QByteArray Get(const QByteArray& destino) {
    return "GET " + destino + " HTTP/1.1\r\nHost: reloj\r\n\r\n";
}

QByteArray Cuerpo(const QByteArray& peticion) {
    const QByteArray respuesta = RespondeAMovil(peticion);
    EXPECT_EQ(respuesta.left(kEncabezado.size()), kEncabezado);
    return respuesta.mid(kEncabezado.size());
}

class Paginas : public ConAmbosMotores {
protected:
    void SetUp() override {
        ConAmbosMotores::SetUp();
        if (IsSkipped()) return;
        AltaEmpleado("12", " Ana ", "Peña", {{"cPassword", "G12"}});
        AltaEmpleado("", "Sin", "Número");
        Sql("INSERT INTO CONFIG VALUES ('MOVIL', 'se\"creto')");
    }
};
EN_AMBOS_MOTORES(Paginas);

TEST_P(Paginas, LeeSoloLaLineaDeLaPeticion) {
    const QByteArray ninguna = "Pagina no encontrada";
    const std::pair<QByteArray, QByteArray> casos[]{
        {Get("/app/verificaEmpleado.php?EMP=12"), "OK"},
        {Get("a\\verificaEmpleado.php?x=/y?z&emp=12=9&emp=13"), "OK"},
        {Get("/verificaEmpleado.php?emp&emp=12"), "ERROR"},
        {Get("/verificaEmpleado.php?emp=12%20"), "ERROR"},
        {Get("/verificaEmpleado.php?emp=G12"), "ERROR"},
        {Get("/verificaEmpleado.php?emp=\x01"), "ERROR"},
        {Get("/verificaEmpleado.php?emp='OR'1'LIKE'1"), "ERROR"},
        {Get("/VerificaEmpleado.php?emp=12"), ninguna},
        {Get("/"), ninguna},
        {Get("/registrarRazozu.php?emp=12/"), ninguna},
        {"POST /registrarRazozu.php?emp=12 HTTP/1.1\r\n", "<body>Sorry But Only GET Requests<br>"},
        {"GET", kFallo},
        {"GET /registrarRazozu.php?emp=1", kFallo},
        {"GET /registrarRazozu.php?emp=12\r\nHost: reloj\r\n", kFallo}};
    for (const auto& [peticion, cuerpo] : casos) EXPECT_EQ(Cuerpo(peticion), cuerpo) << peticion.data();
    EXPECT_THAT(Registros(), IsEmpty());
}

TEST_P(Paginas, LosMensajesSonLosAvisosDelDiaSinRepetir) {
    const QByteArray peticion = Get("/obtenMensajes.php?emp=12");
    EXPECT_EQ(Cuerpo(peticion), R"({"clave":"","mensajes":[{"mensaje":"Sin mensajes"}]})");

    Publica("AVISOS", {{"cAviso", "Junta"}});
    Publica("AVISOS", {{"cAviso", "Vencido"}}, -2, -1);
    Publica("AVISOSPER", {{"cNumEmp", "12"}, {"cAviso", "Junta"}});
    Publica("AVISOSPER", {{"cNumEmp", "12"}, {"cAviso", "O'Neil \"ñ\" \\\r\n\x02"}});
    Publica("AVISOSPER", {{"cNumEmp", "13"}, {"cAviso", "Ajeno"}});
    EXPECT_EQ(Cuerpo(peticion),
              R"({"clave":"se\"creto","mensajes":[{"mensaje":"Junta"},{"mensaje":"O'Neil \")"
              "\xF1"
              R"(\" \\\r\n\u0002"}]})");
    Sql("DROP TABLE AVISOS");
    EXPECT_EQ(Cuerpo(peticion), kFallo);
}

TEST_P(Paginas, RegistraTambienAlDesconocido) {
    PonLaHora(9, 5);
    // Unreadable notices must not turn a stored row into a failure.
    Sql("DROP TABLE AVISOS");
    EXPECT_EQ(Cuerpo(Get("/registrarRazozu.php?emp=12")),
              "{\"nombre\":\"Ana Pe\xF1"
              R"(a","saludo":"Bienvenido","hora":"09:05","clave":"se\"creto","mensajes":[]})");
    for (const char* consulta : {"?emp=G12", ""}) {
        EXPECT_EQ(Cuerpo(Get(QByteArray("/registrarRazozu.php") + consulta)), kDesconocido);
    }
    EXPECT_THAT(Registros(),
                ElementsAre("12|2015-03-02|905||-1|E|Ana Peña", "G12|2015-03-02|905||-1|NULL|DESCONOCIDO",
                            "|2015-03-02|905||-1|NULL|DESCONOCIDO"));
}

TEST_P(Paginas, ElDesconocidoSeGuardaSoloSiCabeEnSuColumna) {
    PonLaHora(9, 5);
    // Twenty characters, forty bytes in UTF-8.
    const QByteArray veinte(20, '\xF1');
    const QByteArray respuesta = RespondeAMovil(Get("/registrarRazozu.php?emp=" + veinte));
    EXPECT_EQ(respuesta, kEncabezado + kDesconocido);
    EXPECT_EQ(RespondeAMovil(Get("/registrarRazozu.php?emp=" + veinte + 'x')), respuesta);
    EXPECT_THAT(Registros(), ElementsAre(QString(20, u'ñ') + "|2015-03-02|905||-1|NULL|DESCONOCIDO"));
}

TEST_P(Paginas, UnRegistroQueNoSeGuardaEsUnFallo) {
    RechazaEscrituras("REGISTRO");
    EXPECT_EQ(Cuerpo(Get("/registrarRazozu.php?emp=12")), kFallo);
    EXPECT_EQ(Cuerpo(Get("/registrarRazozu.php?emp=99")), kFallo);
}

class Servidor : public ConInstalacion {
protected:
    void SetUp() override {
        ConInstalacion::SetUp();
        AltaEmpleado("12", "Ana", "Peña");
        ASSERT_TRUE(servidor.Escucha(0));
    }

    // Connects and sends without letting the server run.
    QTcpSocket& Envia(const QByteArray& peticion) {
        auto* cliente = new QTcpSocket(&clientes);
        cliente->connectToHost(QHostAddress::LocalHost, servidor.serverPort());
        EXPECT_TRUE(cliente->waitForConnected());
        cliente->write(peticion);
        cliente->flush();
        return *cliente;
    }

    static QByteArray Respuesta(QTcpSocket& cliente) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return cliente.state() == QTcpSocket::UnconnectedState; }, 60'000));
        return cliente.readAll();
    }

    const QByteArray verifica = Get("/verificaEmpleado.php?emp=12");
    ServidorMovil servidor;
    QObject clientes;
};

TEST_F(Servidor, LosDemasEsperanSuTurnoTrasUnClienteMudo) {
    QElapsedTimer reloj;
    reloj.start();
    QTcpSocket& mudo = Envia("");
    std::vector<QTcpSocket*> otros;
    for (int i = 0; i < 40; ++i) otros.push_back(&Envia(Get("/registrarRazozu.php?emp=12")));
    for (QTcpSocket* otro : otros) {
        EXPECT_TRUE(Respuesta(*otro).contains("Bienvenido"));
        EXPECT_GT(reloj.elapsed(), 1500);
    }
    EXPECT_EQ(Respuesta(mudo), "");
    EXPECT_THAT(Registros(), SizeIs(40));
}

TEST_F(Servidor, ContestaAQuienYaTerminoDeEnviar) {
    QTcpSocket& cliente = Envia(verifica);
    ::shutdown(static_cast<int>(cliente.socketDescriptor()), SHUT_WR);
    EXPECT_EQ(Respuesta(cliente), kEncabezado + "OK");
}

TEST_F(Servidor, SobreviveALaBasura) {
    QRandomGenerator azar(1);
    for (int i = 0; i < 30; ++i) {
        QByteArray basura = i % 2 ? "GET /obtenMensajes.php?emp=" : "";
        for (int n = azar.bounded(1, 2000); n > 0; --n) basura += static_cast<char>(azar.bounded(256));
        EXPECT_TRUE(Respuesta(Envia(basura)).startsWith(kEncabezado));
    }
    Envia(Get("/registrarRazozu.php?emp=" + QByteArray(5'000'000, '1')));
    Envia("").abort();
    Envia("GET /registrarRazozu.php?em").abort();
    Envia(verifica).abort();
    EXPECT_EQ(Respuesta(Envia(verifica)), kEncabezado + "OK");
    EXPECT_THAT(Registros(), IsEmpty());
}

TEST_F(Servidor, AlCerrarSueltaATodos) {
    QTcpSocket& enTurno = Envia("");
    QTcpSocket& enEspera = Envia("");
    QApplication::processEvents();
    servidor.Cierra();
    EXPECT_EQ(Respuesta(enTurno) + Respuesta(enEspera), "");
}

}  // namespace
