// The game-wide state every object shares: one structure, each value under its own name, with
// its default. The values with a save key are working copies of the save file (each key in
// save_schema names its copy).
#pragma once

#include <span>
#include <string>

namespace game {

struct Globals {
    // Update log
    double versie = 3;
    double logversie = 0;

    // Settings
    bool muziek = true;
    bool geluid = true;
    bool vibratie = true;

    // Balances
    double munten = 0;
    double candycanes = 0;
    double snoepjes = 0;

    // Upgrades
    double discotimer = 10;
    double hartjetimer = 8;
    double prijsdiscoupgrade = 2000;
    double prijshartje = 2000;

    // Prices of the shop's items, 0 until the shop controller sets them from
    // the catalogue as a shop room starts (not stored); in whole units of each item's currency.
    double prijskerststol = 0, prijskaasbroodje = 0, prijssaucijzenbroodje = 0, prijskaasstengel = 0,
           prijsworstenbroodje = 0, prijscroissant = 0, prijskaneelbroodje = 0,
           prijsgehaktbalbroodje = 0, prijspizzabroodje = 0, prijsfantasiebroodje = 0,
           prijsxxlkwamboletbroodje = 0, prijsbronzenkwamboletbroodje = 0,
           prijszilverenkwamboletbroodje = 0;
    double prijsplastictas = 0, prijsdebaby = 0, prijsoven = 0, prijskartonnendoos = 0,
           prijsfortnighttas = 0, prijswinkelmand = 0, prijspompoen = 0, prijskerstslee = 0,
           prijsvriezer = 0, prijsairfryer = 0;
    double prijszonsopkomst = 0, prijsavond = 0, prijsnacht = 0, prijskerst = 0, prijshalloween = 0;
    double prijsmuziekje2 = 0, prijsmuziekje3 = 0, prijsmuziekje4 = 0, prijsmuziekje5 = 0,
           prijsmuziekje6 = 0;

    // Owned snacks
    bool kaasbroodje = false, worstenbroodje = false, croissant = false, goudenkwamboletbroodje = false,
         kaneelbroodje = false, kaasstengel = false, saucijzenbroodje = false, fantasiebroodje = false,
         gehaktbalbroodje = false, pizzabroodje = false, xxlkwamboletbroodje = false,
         bronzenkwamboletbroodje = false, zilverenkwamboletbroodje = false, diamantenkwamboletbroodje = false,
         kerststol = false;
    // Owned tunes
    bool muziekje2 = false, muziekje3 = false, muziekje4 = false, muziekje5 = false, muziekje6 = false;
    // Owned nets
    bool plastictas = false, debaby = false, oven = false, koetsjietas = false, goudenvangnet = false,
         kartonnendoos = false, fortnighttas = false, winkelmand = false, pompoen = false, kerstslee = false,
         vriezer = false, airfryer = false;
    // Owned backgrounds
    bool zonsopkomst = false, avond = false, nacht = false, halloween = false, kerst = false;

    // Owned counts (recounted at each start, not stored)
    double hoeveelbroodjes = 0;
    double hoeveelvangnetten = 1;
    double hoeveelupgrades = 2;
    double hoeveelmuziek = 1;
    double hoeveelachtergrond = 1;

    // Selections; read through the checked accessors in selections.hpp
    double selectednet = 0;
    double selectedachtergrond = 0;
    double selectedmuziekje = 0;
    std::string liedje = "snd_muziekje2";     // the round's tune
    std::string oppakgeluid = "snd_oppakken";  // the round's catch sound

    // Round state
    double points = 0;
    double pointsindegame = 0;
    double verkregenmunten = 0;
    double verkregencandycane = 0;
    double gevangen = 0;
    double raketpunten = 0;
    double verdubbel = 1;
    double scalepowerup = 0;
    bool antischimmel = false;
    bool event = false;
    bool eventpauze = false;
    std::string powerup;  // empty: none; else "pu_puntenverdubbel" or "pu_nietbeschimmeld"
    bool discoachievement = false;
    bool ads = false;
    double volgende = 0;
    bool halloweenskin = false;
    double aantalballonneningame = 0;
    double aantalboereningame = 0;
    double aantalkaasbroodjesingame = 0, aantalsaucijzenbroodjesingame = 0, aantalkaasstengelsingame = 0,
           aantalworstenbroodjesingame = 0, aantalcroissantsingame = 0, aantalkaneelbroodjesingame = 0,
           aantalfantasiebroodjesingame = 0, aantalpizzabroodjesingame = 0, aantalgehaktbalbroodjesingame = 0,
           aantalxxlkwamboletbroodjesingame = 0, aantalbronzenkwamboletbroodjesingame = 0,
           aantalzilverenkwamboletbroodjesingame = 0;

    // Pause and input flags
    bool pauze = false;
    bool pauze2 = false;
    bool popup = false;
    bool spelbegonnen = false;
    bool pauzezondervangnet = false;
    bool flitsboer = false;
    bool wachtmetklik = false;
    bool geheimboer = false;
    bool showlog = false;
    double fixopenen = 0;     // the shop's popup close lock, 0..3 (0: clear)
    bool buttonfix = false;   // the shop's hover lock on the info buttons

    // Game-over screen
    double highscoreverplaatser = 0;
    bool soundafgespeeld = false;
    bool soundafgespeeld2 = false;

    // Statistics
    double gevangentotaal = 0, aantalboeren = 0, aantalballonnen = 0, aantalrecycles = 0, distancetraveld = 0,
           aantalgamesgespeeld = 0, tijdgespeeld = 0, muntentotaal = 0, puntentotaal = 0,
           aantalspelopstarten = 0, aantalads = 0;
    double aantalkaasbroodjes = 0, aantalsaucijzenbroodjes = 0, aantalkaasstengels = 0, aantalworstenbroodjes = 0,
           aantalkaneelbroodjes = 0, aantalcroissants = 0, aantalfantasiebroodjes = 0, aantalpizzabroodjes = 0,
           aantalgehaktbalbroodjes = 0, aantalxxlkwamboletbroodjes = 0, aantalzilverenkwamboletbroodjes = 0,
           aantalbronzenkwamboletbroodjes = 0;
    double aantalkerenvangnet = 0, aantalkerenplastictas = 0, aantalkerendedoos = 0,
           aantalkerenfortnighttas = 0, aantalkerendebaby = 0, aantalkerenwinkelmand = 0, aantalkerenoven = 0;

    // Start-up
    bool eerstekeerhetspelspelen = true;
    bool gratismunten = false;
    double viewh = -4;
    double gamemagstarten = 0;

    // Dates and claims
    double jaar = 0, maand = 0, dag = 0;
    double jaar2 = 0, maand2 = 0, dag2 = 0;
    bool newDay = false;
    double adslimit = 0;

    // Help pages
    double hoeverintut = 1;
};

// The ordinary snacks hold still: the round is frozen, or the burp holds them while the net moves.
inline bool snacks_frozen(const Globals& g) { return g.pauze || g.pauzezondervangnet; }

// The twelve per-round snack counters (aantal...ingame).
std::span<double Globals::* const> round_snack_counters();

}  // namespace game
