// Message texts that several windows show alike.
#pragma once

#include <QString>

#include "platform/forms/vb.h"

// The title of every box that reports a problem.
inline const QString kTitreProbleme = QStringLiteral("Problème...");

// The three lines shown when the realistic piano's sound bank cannot be had.
inline QString MessagePiano() {
    return QStringLiteral("Impossible de charger le son du piano réaliste.") + vbCrLf +
           QStringLiteral("Vérifiez que le fichier piano.dls se trouve dans le même dossier que le programme brevan.exe.") + vbCrLf +
           QStringLiteral("Si vous ne possédez pas ce fichier, vous pouvez le télécharger gratuitement sur le site Web de Tambrel.");
}
