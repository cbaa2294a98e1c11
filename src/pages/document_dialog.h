#pragma once

#include <QDialog>

class SaveDocument;

// The shape every editing dialog shares: made per use from the document (which it only reads),
// shown modally, and written into the document on OK alone. True when the user pressed OK.
template <typename Dialog> bool runDocumentDialog(QWidget *parent, SaveDocument *document)
{
    Dialog dialog(document, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.writeTo(document);
    return true;
}
