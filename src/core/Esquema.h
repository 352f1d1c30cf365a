#pragma once

// Checks both databases and creates the tables of one that is empty. Throws, saying which database failed.
void PreparaBasesDeDatos();
