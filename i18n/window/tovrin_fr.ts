<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>Compté pour %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Dépassement de capacité&#xa0;: un montant ou le total est trop grand pour être calculé.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>Il n’y a pas assez de mémoire pour terminer le calcul.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>Rien n’a été modifié. Corrigez le montant et réessayez.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Une erreur inattendue a interrompu le calcul.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Coût du transport</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Coût de la tenue</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Coût des billets</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Coût des fleurs</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Coût du dîner</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Calculateur de coûts Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Image d’un couple qui danse</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Coût total %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>Le calculateur s’est arrêté et vos montants sont conservés. Vous pouvez maintenant fermer cet onglet.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Retour au calculateur</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>Le calculateur n’a pas pu démarrer. Rechargez la page pour réessayer.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>impossible d’ouvrir la fenêtre&#xa0;: aucun affichage (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>impossible d’ouvrir la fenêtre&#xa0;: connexion à l’affichage impossible (%1)</translation>
    </message>
</context>
</TS>
