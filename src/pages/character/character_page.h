#pragma once

#include "pages/editor_page.h"
#include "save/character_record.h"

#include <array>

class NumberEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

// The first tab: identity, presence and row of all four party members, and the status, equipment,
// commands and captured monster of the current one.
class CharacterPage : public EditorPage {
    Q_OBJECT

public:
    explicit CharacterPage(SaveDocument *document, QWidget *parent = nullptr);

    void load() override;
    void store() override;
    std::span<const save::layout::Range> revertRanges() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PartyRow {
        QRadioButton *select = nullptr;
        QComboBox *hero = nullptr;
        QCheckBox *present = nullptr;
        QCheckBox *backRow = nullptr;
        quint8 loadedHero = 0; // kept when the selector has no entry for it
    };

    QGroupBox *buildPartyRows();
    QWidget *buildVitals();
    QWidget *buildAttributes();
    QWidget *buildConditions();
    QGroupBox *buildMagic();
    QGroupBox *buildEquipment();
    QGroupBox *buildCommands();
    QWidget *buildCapturedMonster();

    void loadRows();
    void storeRows();
    void loadStatus();
    void storeStatus();

    // Rows and status go into the record of the character that is still current.
    void storeBeforeCharacterChange();
    void changeCharacter(int character);
    void jobChosen(int job);

    void toggleStrongest();
    void toggleMagic();
    void toggleConditions();

    void chooseEquipment(int tag);
    void chooseCommand(int command);
    void chooseCapturedMonster();
    void editEquippableTypes();
    void editLearnedAbilities();
    void editJobLevels();

    std::array<PartyRow, 4> m_rows;
    QComboBox *m_job = nullptr;
    quint8 m_loadedJob = 0;
    // Level, experience, HP, maximum HP, MP, maximum MP, strength, agility, vitality, magic power.
    std::array<NumberEdit *, 10> m_strongest{};
    NumberEdit *m_jobLevel = nullptr;
    NumberEdit *m_ap = nullptr;
    QListWidget *m_conditions = nullptr;
    std::array<NumberEdit *, save::kMagicSchoolCount> m_magic{};
    std::array<QLabel *, save::kEquipmentSlotCount> m_equipment{};
    std::array<QLabel *, 4> m_commands{};
    QLabel *m_capturedMonster = nullptr;
    bool m_filling = false;
};
