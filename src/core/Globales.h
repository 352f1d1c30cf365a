#pragma once

#include <QString>

// The values that live for the whole run, all on the user-interface thread.

// Installation settings: section [INSTALACION] of config.ini.
inline QString gsClaveBD;          // password of both data sources
inline QString gsClaveTexto;       // key of the text scrambler
inline QString gsUsuarioTerminal;  // the user whose login opens the clock terminal
inline QString gsEmpresaDefecto;   // these two stand in when there is no config.qtv
inline QString gsUsuarioDefecto;
inline int giPuertoWeb = 0;  // port of the terminal's HTTP server

inline QString gsConexion;
inline QString gsConexionHuellas;

// From config.qtv; the login replaces gsUsuario.
inline QString gsEmpresa;
inline QString gsUsuario;
inline QString gsCiudad;

inline constexpr int kPerfilEditor = 0;
inline constexpr int kPerfilAdministrador = 1;
inline int giPerfil = kPerfilEditor;

// Copies of table CONFIG.
inline int giVoz = 0;     // 1: speak greetings and notices
inline QString gsRet;     // told to someone late
inline QString gsFalta;   // told to someone so late that it counts as an absence
inline int giSegReg = 0;  // seconds that a registration stays on screen
inline int giTecla2 = 0;  // 1: keep NumLock on
inline int giWebCam = 0;  // 1: take a photo at each registration
inline int giEspera = 0;  // seconds that the photo program waits
inline QString gsDepto;   // the company's words for department and supervisor
inline QString gsSuperv;
inline QString gsOpera;  // "T" code, "TH" code and finger, "H" finger alone

// Highest index of the terminal's notice and message labels.
inline int giLineasAviso = 0;
inline int giLineasMensaje = 0;
// Rotation positions; they carry on when the terminal is opened again.
inline int giIdxAviso = -1;
inline int giIdxMensaje = -1;
inline int giIdxAnuncio = -1;

// The request for the form about to open, and the answer of a dialog that has closed.
inline QString gsParametro;
// "SINMENSAJE" makes the fingerprint dialog skip its quality boxes.
inline QString gsSinMensaje;
