<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TClassSetDialog</name>
    <message>
        <source>Save a class set</source>
        <translation>Enregistrer une série pour la classe</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>&amp;Number of students:</source>
        <translation>&amp;Nombre d&apos;élèves&#xa0;:</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>Nombre d&apos;élèves</translation>
    </message>
    <message>
        <source>N&amp;ames, one a line:</source>
        <translation>N&amp;oms, un par ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Names, one a line</source>
        <translation>Noms, un par ligne</translation>
    </message>
    <message>
        <source>File names &amp;begin with:</source>
        <translation>Les noms de fichier &amp;commencent par&#xa0;:</translation>
    </message>
    <message>
        <source>File names begin with</source>
        <translation>Les noms de fichier commencent par</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>C&amp;hoisir…</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>The student&apos;s program</source>
        <translation>Le programme de l&apos;élève</translation>
    </message>
    <message>
        <source>Offer &quot;&amp;Show the answer&quot;</source>
        <translation>Proposer «&#xa0;&amp;Afficher la réponse&#xa0;»</translation>
    </message>
    <message>
        <source>Ne&amp;ver reveal the unknown, not even after the last try</source>
        <translation>Ne &amp;jamais révéler l&apos;inconnue, même après le dernier essai</translation>
    </message>
    <message>
        <source>&amp;Lock the lesson&apos;s options while the set-up is open</source>
        <translation>&amp;Verrouiller les options de la séance tant que la configuration est ouverte</translation>
    </message>
    <message>
        <source>The class set&apos;s folder</source>
        <translation>Dossier de la série</translation>
    </message>
    <message>
        <source>The list of names</source>
        <translation>La liste des noms</translation>
    </message>
    <message>
        <source>No folder is given for the class set.</source>
        <translation>Aucun dossier n&apos;est indiqué pour la série.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Cannot load the picture %1</source>
        <translation>Impossible de charger l&apos;image %1</translation>
    </message>
</context>
<context>
    <name>TMarkingWindow</name>
    <message>
        <source>Marking: class %1 (%2)</source>
        <translation>Correction&#xa0;: classe %1 (%2)</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Unknown [mol/L]</source>
        <translation>Inconnue [mol/L]</translation>
    </message>
    <message>
        <source>First answer</source>
        <translation>Première réponse</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Dernière réponse</translation>
    </message>
    <message>
        <source>Deviation [%]</source>
        <translation>Écart [%]</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affichée</translation>
    </message>
    <message>
        <source>&amp;Marks by the answer key:</source>
        <translation>&amp;Notes selon le corrigé&#xa0;:</translation>
    </message>
    <message>
        <source>Marks by the answer key</source>
        <translation>Notes selon le corrigé</translation>
    </message>
    <message>
        <source>&amp;Not counted:</source>
        <translation>Non &amp;comptées&#xa0;:</translation>
    </message>
    <message>
        <source>Hand-in</source>
        <translation>Copie rendue</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Hand-ins not counted</source>
        <translation>Copies rendues non comptées</translation>
    </message>
    <message>
        <source>Add &amp;hand-ins…</source>
        <translation>Ajouter des co&amp;pies…</translation>
    </message>
    <message>
        <source>Add a &amp;folder…</source>
        <translation>Ajouter un &amp;dossier…</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Add hand-ins</source>
        <translation>Ajouter des copies</translation>
    </message>
    <message>
        <source>Acidora hand-in</source>
        <translation>Copie Acidora</translation>
    </message>
    <message>
        <source>A folder of hand-ins</source>
        <translation>Un dossier de copies</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>&amp;Not counted: %1</source>
        <translation>Non &amp;comptées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save the marks</source>
        <translation>Enregistrer les notes</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tableau CSV</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>TMeasuredWindow</name>
    <message>
        <source>Measured data: choose a run</source>
        <translation>Données mesurées&#xa0;: choisir une série</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n runs. &amp;Take:</source>
        <translation>
            <numerusform>Le fichier contient %n série. &amp;Prendre&#xa0;:</numerusform>
            <numerusform>Le fichier contient %n séries. &amp;Prendre&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n points)</source>
        <translation>
            <numerusform>%1 (%n point)</numerusform>
            <numerusform>%1 (%n points)</numerusform>
        </translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>Volume [ml]</source>
        <translation>Volume [ml]</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Measured points: titrant volume in ml and pH</source>
        <translation>Points mesurés&#xa0;: volume de solution titrante en ml et pH</translation>
    </message>
    <message>
        <source>Measured data</source>
        <translation>Données mesurées</translation>
    </message>
    <message>
        <source>Measured &amp;points:</source>
        <translation>&amp;Points mesurés&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Sa&amp;ve as CSV…</source>
        <translation>&amp;Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Results of the views and the fit:</source>
        <translation>&amp;Résultats des méthodes et de l&apos;ajustement&#xa0;:</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Results of the views and the fit</source>
        <translation>Résultats des méthodes et de l&apos;ajustement</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>Le texte collé</translation>
    </message>
    <message>
        <source>Open measured data</source>
        <translation>Ouvrir des données mesurées</translation>
    </message>
    <message>
        <source>Measured data (CSV, TSV, text)</source>
        <translation>Données mesurées (CSV, TSV, texte)</translation>
    </message>
    <message>
        <source>Tab-separated</source>
        <translation>Séparé par des tabulations</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>Le tableau</translation>
    </message>
    <message>
        <source>Save measured data</source>
        <translation>Enregistrer les données mesurées</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tableau CSV</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Apply draws the points over the titration curve of the main window&apos;s inputs; the results follow.</source>
        <translation>«&#xa0;Appliquer&#xa0;» trace les points sur la courbe de titrage des données de la fenêtre principale&#xa0;; les résultats suivent.</translation>
    </message>
</context>
<context>
    <name>TTranslations</name>
    <message>
        <source>acidora: the translation for &quot;%1&quot; cannot be loaded; the texts are shown in English.</source>
        <translation>acidora&#xa0;: la traduction pour «&#xa0;%1&#xa0;» ne peut pas être chargée&#x202f;; les textes sont affichés en anglais.</translation>
    </message>
</context>
<context>
    <name>TfTitration</name>
    <message>
        <source>The titrant is too dilute: the pH does not pass 7 within %1 ml of titrant. No titration curve can be drawn.</source>
        <translation>La solution titrante est trop diluée&#xa0;: le pH n&apos;atteint pas 7 après l&apos;ajout de %1&#xa0;ml de solution titrante. Aucune courbe de titrage ne peut être tracée.</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titrage</translation>
    </message>
    <message>
        <source>Flask to small for actual solution volume</source>
        <translation>Erlenmeyer trop petit pour le volume de la solution</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>The help page in this language, beside the English one.</extracomment>
        <translation>help_fr.html</translation>
    </message>
    <message>
        <source>Chemistry: Titration of a strong acid by a strong base </source>
        <translation>Chimie&#xa0;: titrage d&apos;un acide fort par une base forte </translation>
    </message>
    <message>
        <source>and titration of a strong base by a strong acid.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>et titrage d&apos;une base forte par un acide fort.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Version %1 du %2</translation>
    </message>
    <message>
        <source>About &quot;%1&quot;</source>
        <translation>À propos de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Acid-base titrations</source>
        <translation>Titrages acido-basiques</translation>
    </message>
    <message>
        <source>Titration calculation: Strong acid by strong base.</source>
        <translation>Calcul de titrage&#xa0;: acide fort par base forte.</translation>
    </message>
    <message>
        <source>Acid:</source>
        <translation>Acide&#xa0;:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>M</source>
        <translation>mol/L</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base&#xa0;:</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solution&#xa0;:</translation>
    </message>
    <message>
        <source>Total volume</source>
        <translation>Volume total</translation>
    </message>
    <message>
        <source>Acid volume</source>
        <translation>Volume d&apos;acide</translation>
    </message>
    <message>
        <source>Base volume</source>
        <translation>Volume de base</translation>
    </message>
    <message>
        <source>H+ concentration</source>
        <translation>Conc. en H+</translation>
    </message>
    <message>
        <source>Mol/L</source>
        <translation>mol/L</translation>
    </message>
    <message>
        <source>OH- concentration</source>
        <translation>Conc. en OH-</translation>
    </message>
    <message>
        <source>Solution pH</source>
        <translation>pH du mélange</translation>
    </message>
    <message>
        <source>Acid amount</source>
        <translation>Quantité d&apos;acide</translation>
    </message>
    <message>
        <source>Mol</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>Base amount</source>
        <translation>Quantité de base</translation>
    </message>
    <message>
        <source>Total H+ amount</source>
        <translation>n(H+) totale</translation>
    </message>
    <message>
        <source>Total OH- amount</source>
        <translation>n(OH-) totale</translation>
    </message>
    <message>
        <source>Solution pOH</source>
        <translation>pOH du mélange</translation>
    </message>
    <message>
        <source>Values at titration equilibrium point.</source>
        <translation>Valeurs au point d&apos;équivalence du titrage.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>pH calculation</source>
        <translation>Calcul du pH</translation>
    </message>
    <message>
        <source>Titration curve</source>
        <translation>Courbe de titrage</translation>
    </message>
    <message>
        <source>Titration simulation</source>
        <translation>Simulation de titrage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Strong acid by strong base</source>
        <translation>Acide fort par base forte</translation>
    </message>
    <message>
        <source>Strong base by strong acid</source>
        <translation>Base forte par acide fort</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Concentration (user input)</source>
        <translation>Concentration (saisie)</translation>
    </message>
    <message>
        <source>Equ. pt. volume (user input)</source>
        <translation>Volume à l&apos;équivalence (saisi)</translation>
    </message>
    <message>
        <source>Random concentration</source>
        <translation>Concentration aléatoire</translation>
    </message>
    <message>
        <source>Flask content</source>
        <translation>Contenance de l&apos;erlenmeyer</translation>
    </message>
    <message>
        <source>100 ml</source>
        <translation>100&#xa0;ml</translation>
    </message>
    <message>
        <source>250 ml</source>
        <translation>250&#xa0;ml</translation>
    </message>
    <message>
        <source>500 ml</source>
        <translation>500&#xa0;ml</translation>
    </message>
    <message>
        <source>750 ml</source>
        <translation>750&#xa0;ml</translation>
    </message>
    <message>
        <source>Amounts in mMol</source>
        <translation>Quantités en mmol</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos d&apos;Acidora</translation>
    </message>
    <message>
        <source>pH calculation: Strong acid-base solution.</source>
        <translation>Calcul du pH&#xa0;: mélange d&apos;un acide fort et d&apos;une base forte.</translation>
    </message>
    <message>
        <source>Titration curve: </source>
        <translation>Courbe de titrage&#xa0;: </translation>
    </message>
    <message>
        <source>Titration simulation: </source>
        <translation>Simulation de titrage&#xa0;: </translation>
    </message>
    <message>
        <source>Strong acid by strong base.</source>
        <translation>acide fort par base forte.</translation>
    </message>
    <message>
        <source>Strong base by strong acid.</source>
        <translation>base forte par acide fort.</translation>
    </message>
    <message>
        <source>Equ. pt. volome</source>
        <translation>Volume équivalent</translation>
    </message>
    <message>
        <source>mMol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Flask full - Simulation terminated!</source>
        <translation>Erlenmeyer plein – simulation interrompue&#x202f;!</translation>
    </message>
    <message>
        <source>Calculates the pH of the mixture</source>
        <translation>Calcule le pH du mélange</translation>
    </message>
    <message>
        <source>Computes and draws the titration curve</source>
        <translation>Calcule et trace la courbe de titrage</translation>
    </message>
    <message>
        <source>Starts, pauses and resumes the titration simulation</source>
        <translation>Démarre, met en pause et reprend la simulation de titrage</translation>
    </message>
    <message>
        <source>Solution in the flask</source>
        <translation>Solution dans l&apos;erlenmeyer</translation>
    </message>
    <message>
        <source>Titrant in the burette</source>
        <translation>Solution titrante dans la burette</translation>
    </message>
    <message>
        <source>Hidden: the simulation shows it at the equivalence point</source>
        <translation>Cachée&#xa0;: la simulation l&apos;affiche au point d&apos;équivalence</translation>
    </message>
    <message>
        <source>Value at the titration equivalence point</source>
        <translation>Valeur au point d&apos;équivalence du titrage</translation>
    </message>
    <message>
        <source>In the flask</source>
        <translation>Dans l&apos;erlenmeyer</translation>
    </message>
    <message>
        <source>In the burette</source>
        <translation>Dans la burette</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Titration set-up</source>
        <translation>Montage du titrage</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Enregistrer les données…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>Right-click (or press the menu key) to copy, save or print the curve and its data</source>
        <translation>Clic droit (ou touche Menu) pour copier, enregistrer ou imprimer la courbe et ses données</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The locale in which dates are written: the printed page&apos;s, the About box&apos;s release date.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The printed page&apos;s date, in QDate::toString&apos;s format.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Image SVG</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tableau CSV</translation>
    </message>
    <message>
        <source>Cannot print to %1.</source>
        <translation>Impossible d&apos;imprimer sur %1.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>The About box&apos;s release date, in QDate::toString&apos;s format; English keeps the ISO form.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>The content could not be made.</source>
        <translation>Le contenu n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Cannot print to %1:
%2</source>
        <translation>Impossible d&apos;imprimer sur %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The help page cannot be shown: %1</source>
        <translation>La page d&apos;aide ne peut pas être affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser by hand:
%1</source>
        <translation>Aucun programme n&apos;a pu ouvrir la page d&apos;aide. Ouvrez-la vous-même dans un navigateur web&#xa0;:
%1</translation>
    </message>
    <message>
        <source>pH %1. %2</source>
        <extracomment>Spoken by a screen reader after the pH command: %1 the pH as its field shows it, %2 the explanation.</extracomment>
        <translation>pH %1. %2</translation>
    </message>
    <message>
        <source>Equivalence point reached at %1 ml of titrant</source>
        <extracomment>Spoken by a screen reader when a run stops: %1 the titrant&apos;s volume in ml.</extracomment>
        <translation>Équivalence atteinte après %1&#xa0;ml de solution titrante</translation>
    </message>
    <message>
        <source>Equivalence point reached at %1 ml of titrant. Concentration of the solution in the flask: %2 M</source>
        <extracomment>Spoken by a screen reader when a run stops and shows the concentration: %1 the titrant&apos;s volume in ml, %2 the concentration as its field shows it.</extracomment>
        <translation>Équivalence atteinte après %1&#xa0;ml de solution titrante. Concentration de la solution dans l&apos;erlenmeyer&#xa0;: %2&#xa0;M</translation>
    </message>
    <message>
        <source>Exercise: find the concentration</source>
        <translation>Exercice&#xa0;: trouver la concentration</translation>
    </message>
    <message>
        <source>Your answer: the concentration of the solution in the flask</source>
        <translation>Votre réponse&#xa0;: la concentration de la solution dans l&apos;erlenmeyer</translation>
    </message>
    <message>
        <source>Checks your answer</source>
        <translation>Vérifie votre réponse</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Afficher la réponse</translation>
    </message>
    <message>
        <source>Exercise: find the concentration of the solution in the flask.</source>
        <translation>Exercice&#xa0;: trouvez la concentration de la solution dans l&apos;erlenmeyer.</translation>
    </message>
    <message>
        <source>The amounts stay hidden; you answer at the equivalence point.</source>
        <translation>Les quantités restent cachées&#x202f;; vous répondez au point d&apos;équivalence.</translation>
    </message>
    <message>
        <source>Type the concentration of the solution in the flask (M)</source>
        <translation>Saisissez la concentration de la solution dans l&apos;erlenmeyer (mol/L)</translation>
    </message>
    <message>
        <source>and press Check or Enter.</source>
        <translation>et appuyez sur Vérifier ou sur Entrée.</translation>
    </message>
    <message>
        <source>Equivalence point reached at %1 ml of titrant. Type the concentration of the solution in the flask and press Check.</source>
        <extracomment>Spoken by a screen reader when an exercise&apos;s run stops: %1 the titrant&apos;s volume in ml.</extracomment>
        <translation>Équivalence atteinte après %1&#xa0;ml de solution titrante. Saisissez la concentration de la solution dans l&apos;erlenmeyer et appuyez sur Vérifier.</translation>
    </message>
    <message>
        <source>Type the concentration first</source>
        <translation>Saisissez d&apos;abord la concentration</translation>
    </message>
    <message>
        <source>The concentration must be greater than 0</source>
        <translation>La concentration doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>The titrant is too dilute: the curve would have to run beyond %1 ml of titrant. No titration curve can be drawn.</source>
        <translation>La solution titrante est trop diluée&#xa0;: la courbe devrait aller au-delà de %1&#xa0;ml de solution titrante. Aucune courbe de titrage ne peut être tracée.</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Garder pour comparer</translation>
    </message>
    <message>
        <source>Clear kept curves</source>
        <translation>Effacer les courbes gardées</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Mark the equivalence point</source>
        <translation>Marquer le point d&apos;équivalence</translation>
    </message>
    <message>
        <source>Indicator:</source>
        <translation>Indicateur&#xa0;:</translation>
    </message>
    <message>
        <source>Open set-up…</source>
        <translation>Ouvrir une configuration…</translation>
    </message>
    <message>
        <source>Save set-up…</source>
        <translation>Enregistrer la configuration…</translation>
    </message>
    <message>
        <source>Open set-up</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <source>Acidora set-up</source>
        <translation>Configuration Acidora</translation>
    </message>
    <message>
        <source>Acidora set-up, the same unknown for every student</source>
        <translation>Configuration Acidora, la même inconnue pour chaque élève</translation>
    </message>
    <message>
        <source>Acidora set-up, a new unknown at every start</source>
        <translation>Configuration Acidora, une nouvelle inconnue à chaque démarrage</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>×2</source>
        <translation>×2</translation>
    </message>
    <message>
        <source>×5</source>
        <translation>×5</translation>
    </message>
    <message>
        <source>×10</source>
        <translation>×10</translation>
    </message>
    <message>
        <source>pH calculation: Weak acid and strong base.</source>
        <translation>Calcul du pH&#xa0;: acide faible et base forte.</translation>
    </message>
    <message>
        <source>pH calculation: Strong acid and weak base.</source>
        <translation>Calcul du pH&#xa0;: acide fort et base faible.</translation>
    </message>
    <message>
        <source>pH calculation: Weak acid and weak base.</source>
        <translation>Calcul du pH&#xa0;: acide faible et base faible.</translation>
    </message>
    <message>
        <source>Weak acid by strong base.</source>
        <translation>acide faible par base forte.</translation>
    </message>
    <message>
        <source>Strong base by weak acid.</source>
        <translation>base forte par acide faible.</translation>
    </message>
    <message>
        <source>Strong acid by weak base.</source>
        <translation>acide fort par base faible.</translation>
    </message>
    <message>
        <source>Weak base by strong acid.</source>
        <translation>base faible par acide fort.</translation>
    </message>
    <message>
        <source>Weak acid by weak base.</source>
        <translation>acide faible par base faible.</translation>
    </message>
    <message>
        <source>Weak base by weak acid.</source>
        <translation>base faible par acide faible.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#x202f;; %2</translation>
    </message>
    <message>
        <source>pKa of %1</source>
        <translation>pKa de %1</translation>
    </message>
    <message>
        <source>pKb of %1</source>
        <translation>pKb de %1</translation>
    </message>
    <message>
        <source>Half-equivalence volume</source>
        <translation>Volume à la demi-équivalence</translation>
    </message>
    <message>
        <source>pH at half equivalence</source>
        <translation>pH à la demi-équivalence</translation>
    </message>
    <message>
        <source>Watch the indicator&apos;s colour and press Pause when it changes.</source>
        <translation>Observez l&apos;indicateur et appuyez sur Pause quand sa couleur change.</translation>
    </message>
    <message>
        <source>and press Enter, or Resume to go on titrating.</source>
        <translation>et appuyez sur Entrée, ou sur Reprendre pour continuer le titrage.</translation>
    </message>
    <message>
        <source>Paused at %1 ml of titrant. Type the concentration of the solution in the flask and press Enter, or Resume to go on titrating.</source>
        <extracomment>Spoken by a screen reader when the student pauses an exercise by colour: %1 the titrant&apos;s volume in ml.</extracomment>
        <translation>En pause après %1&#xa0;ml de solution titrante. Saisissez la concentration de la solution dans l&apos;erlenmeyer et appuyez sur Entrée, ou sur Reprendre pour continuer le titrage.</translation>
    </message>
    <message>
        <source>The flask is full at %1 ml of titrant. Type the concentration of the solution in the flask and press Check.</source>
        <extracomment>Spoken by a screen reader when an exercise by colour ends at a full flask: %1 the titrant&apos;s volume in ml.</extracomment>
        <translation>L&apos;erlenmeyer est plein après %1&#xa0;ml de solution titrante. Saisissez la concentration de la solution dans l&apos;erlenmeyer et appuyez sur Vérifier.</translation>
    </message>
    <message>
        <source>pH meter</source>
        <translation>pH-mètre</translation>
    </message>
    <message>
        <source>Resumes the titration; Enter in the answer field checks your answer</source>
        <translation>Reprend le titrage&#x202f;; Entrée dans le champ de réponse vérifie votre réponse</translation>
    </message>
    <message>
        <source>The set-up is not saved: the field &quot;%1&quot; holds &quot;%2&quot;, and may hold only a number from 0 to %3, or nothing.</source>
        <translation>La configuration n&apos;est pas enregistrée&#xa0;: le champ «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;», alors qu&apos;il ne peut contenir qu&apos;un nombre de 0 à %3, ou rien.</translation>
    </message>
    <message>
        <source>The set-up is not saved: the field &quot;%1&quot; holds &quot;%2&quot;, and may hold only a number above 0 and at most %3, or nothing.</source>
        <translation>La configuration n&apos;est pas enregistrée&#xa0;: le champ «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;», alors qu&apos;il ne peut contenir qu&apos;un nombre supérieur à 0 et au plus égal à %3, ou rien.</translation>
    </message>
    <message>
        <source>This run cannot stop at the equivalence point: a run stops only on a whole millilitre of titrant, and the equivalence volume lies between two, or beyond what the flask holds. The run goes on until the flask is full, and the answer is asked for then.</source>
        <translation>Ce titrage ne peut pas s&apos;arrêter à l&apos;équivalence&#xa0;: un titrage ne s&apos;arrête que sur un millilitre entier de solution titrante, et le volume à l&apos;équivalence tombe entre deux, ou au-delà de ce que contient l&apos;erlenmeyer. Le titrage continue jusqu&apos;à ce que l&apos;erlenmeyer soit plein, et la réponse est demandée à ce moment-là.</translation>
    </message>
    <message>
        <source>The amounts stay hidden; you answer when the flask is full.</source>
        <translation>Les quantités restent cachées&#x202f;; répondez quand l&apos;erlenmeyer est plein.</translation>
    </message>
    <message>
        <source>Class code:</source>
        <translation>Code de classe&#xa0;:</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Élève&#xa0;:</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <extracomment>The window&apos;s title while a file of a class set is open: the title, the class code, the student.</extracomment>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>Rendre…</translation>
    </message>
    <message>
        <source>Set by the lesson: the teacher&apos;s set-up fixes this option.</source>
        <translation>Fixé par la leçon&#xa0;: la configuration de l&apos;enseignant impose cette option.</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Rendre</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ton nom&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing is handed in: %1</source>
        <translation>Rien n&apos;est rendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Acidora hand-in</source>
        <translation>Copie rendue Acidora</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder %1 already holds %n of the class set&apos;s files: %2. Replace them?</source>
        <translation>
            <numerusform>Le dossier %1 contient déjà %n fichier de la série&#xa0;: %2. Le remplacer&#x202f;?</numerusform>
            <numerusform>Le dossier %1 contient déjà %n fichiers de la série&#xa0;: %2. Les remplacer&#x202f;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer key: %1, class %2</source>
        <translation>Corrigé&#xa0;: %1, classe %2</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>Tolérance&#xa0;:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Essais&#xa0;:</translation>
    </message>
    <message>
        <source>Students:</source>
        <translation>Élèves&#xa0;:</translation>
    </message>
    <message>
        <source>Unknowns</source>
        <translation>Inconnues</translation>
    </message>
    <message>
        <source>%1 (%2): equivalence volume %3 ml</source>
        <translation>%1 (%2)&#xa0;: volume à l&apos;équivalence %3&#xa0;ml</translation>
    </message>
    <message>
        <source>Mark hand-ins: the answer key</source>
        <translation>Corriger les copies&#xa0;: le corrigé</translation>
    </message>
    <message>
        <source>Acidora answer key</source>
        <translation>Corrigé Acidora</translation>
    </message>
    <message>
        <source>Mark hand-ins: the hand-ins</source>
        <translation>Corriger les copies&#xa0;: les copies</translation>
    </message>
    <message>
        <source>Save a class set…</source>
        <translation>Enregistrer une série pour la classe…</translation>
    </message>
    <message>
        <source>Mark hand-ins…</source>
        <translation>Corriger les copies…</translation>
    </message>
    <message>
        <source>A class set gives every student an unknown of their own: it is made from a titration simulation with a random concentration, drawn at random for each file.</source>
        <translation>Une série donne à chaque élève sa propre inconnue&#xa0;: elle se fait à partir d&apos;une simulation de titrage à concentration aléatoire, tirée au hasard pour chaque fichier.</translation>
    </message>
    <message>
        <source>pH calculation: Polyprotic acid and strong base.</source>
        <translation>Calcul du pH&#xa0;: polyacide et base forte.</translation>
    </message>
    <message>
        <source>Polyprotic acid by strong base.</source>
        <translation>polyacide par base forte.</translation>
    </message>
    <message>
        <source>Strong base by polyprotic acid.</source>
        <translation>base forte par polyacide.</translation>
    </message>
    <message>
        <source>pH calculation: Polyprotic acid and weak base.</source>
        <translation>Calcul du pH&#xa0;: polyacide et base faible.</translation>
    </message>
    <message>
        <source>Polyprotic acid by weak base.</source>
        <translation>polyacide par base faible.</translation>
    </message>
    <message>
        <source>Weak base by polyprotic acid.</source>
        <translation>base faible par polyacide.</translation>
    </message>
    <message>
        <source>pH calculation: Polyprotic acid and polyprotic base.</source>
        <translation>Calcul du pH&#xa0;: polyacide et polybase.</translation>
    </message>
    <message>
        <source>Polyprotic acid by polyprotic base.</source>
        <translation>polyacide par polybase.</translation>
    </message>
    <message>
        <source>Polyprotic base by polyprotic acid.</source>
        <translation>polybase par polyacide.</translation>
    </message>
    <message>
        <source>pH calculation: Strong acid and polyprotic base.</source>
        <translation>Calcul du pH&#xa0;: acide fort et polybase.</translation>
    </message>
    <message>
        <source>Strong acid by polyprotic base.</source>
        <translation>acide fort par polybase.</translation>
    </message>
    <message>
        <source>Polyprotic base by strong acid.</source>
        <translation>polybase par acide fort.</translation>
    </message>
    <message>
        <source>pH calculation: Weak acid and polyprotic base.</source>
        <translation>Calcul du pH&#xa0;: acide faible et polybase.</translation>
    </message>
    <message>
        <source>Weak acid by polyprotic base.</source>
        <translation>acide faible par polybase.</translation>
    </message>
    <message>
        <source>Polyprotic base by weak acid.</source>
        <translation>polybase par acide faible.</translation>
    </message>
    <message>
        <source>Show species</source>
        <translation>Afficher les espèces</translation>
    </message>
    <message>
        <source>The share of each species of %1 against the pH, and the mixture&apos;s pH</source>
        <translation>La fraction de chaque espèce de %1 en fonction du pH, et le pH du mélange</translation>
    </message>
    <message>
        <source>%1 and %2 are strong and wholly dissociated: there are no species to show. Choose a weak or polyprotic acid or base.</source>
        <translation>%1 et %2 sont forts et entièrement dissociés&#xa0;: il n&apos;y a pas d&apos;espèces à afficher. Choisir un acide ou une base faible, ou un polyacide.</translation>
    </message>
    <message>
        <source>Measured data…</source>
        <translation>Données mesurées…</translation>
    </message>
    <message>
        <source>First derivative</source>
        <translation>Dérivée première</translation>
    </message>
    <message>
        <source>Second derivative</source>
        <translation>Dérivée seconde</translation>
    </message>
    <message>
        <source>Gran plot</source>
        <translation>Droite de Gran</translation>
    </message>
    <message>
        <source>Fit to the data</source>
        <translation>Ajuster aux mesures</translation>
    </message>
    <message>
        <source>Residuals of the fit</source>
        <translation>Résidus de l&apos;ajustement</translation>
    </message>
    <message>
        <source>The points are drawn over the next titration curve: type the inputs in the titration curve&apos;s mode and click Curve.</source>
        <translation>Les points seront tracés sur la prochaine courbe de titrage&#xa0;: saisissez les données dans le mode courbe de titrage et cliquez sur «&#xa0;Courbe&#xa0;».</translation>
    </message>
    <message>
        <source>The Gran plot needs a weak acid or base in the flask.</source>
        <translation>La droite de Gran demande un acide faible ou une base faible dans l&apos;erlenmeyer.</translation>
    </message>
    <message>
        <source>ΔpH/ΔV [1/ml]</source>
        <translation>ΔpH/ΔV [1/ml]</translation>
    </message>
    <message>
        <source>Δ²pH/ΔV² [1/ml²]</source>
        <translation>Δ²pH/ΔV² [1/ml²]</translation>
    </message>
    <message>
        <source>Residual [pH]</source>
        <translation>Résidu [pH]</translation>
    </message>
    <message>
        <source>Measured points:</source>
        <translation>Points mesurés&#xa0;:</translation>
    </message>
    <message>
        <source>V·10^pH [ml]</source>
        <translation>V·10^pH [ml]</translation>
    </message>
    <message>
        <source>V·10^-pH [ml]</source>
        <translation>V·10^-pH [ml]</translation>
    </message>
    <message numerus="yes">
        <source>%n measured points</source>
        <translation>
            <numerusform>%n point mesuré</numerusform>
            <numerusform>%n points mesurés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chemistry</name>
    <message>
        <source>All OH- ions combine with H+ ions to give H2O.<byte value="xd"/>
</source>
        <translation>Tous les ions OH- réagissent avec des ions H+ pour donner H2O.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>All H+ ions combine with OH- ions to give H2O.<byte value="xd"/>
</source>
        <translation>Tous les ions H+ réagissent avec des ions OH- pour donner H2O.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>There are neither H+, nor OH- ions left. The solution is neutral.</source>
        <translation>Il ne reste ni ions H+ ni ions OH-. La solution est neutre.</translation>
    </message>
    <message>
        <source>There are %1 Mol of H+ ions left. The solution is acidic.</source>
        <translation>Il reste %1&#xa0;mol d&apos;ions H+. La solution est acide.</translation>
    </message>
    <message>
        <source>There are %1 Mol of OH- ions left. The solution is basic.</source>
        <translation>Il reste %1&#xa0;mol d&apos;ions OH-. La solution est basique.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre valide</translation>
    </message>
    <message>
        <source>Acid volume cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Le volume d&apos;acide ne peut pas être négatif&#x202f;</translation>
    </message>
    <message>
        <source>Base volume cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Le volume de base ne peut pas être négatif&#x202f;</translation>
    </message>
    <message>
        <source>No acid in the flask</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Pas d&apos;acide dans l&apos;erlenmeyer&#x202f;</translation>
    </message>
    <message>
        <source>No base in the flask</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Pas de base dans l&apos;erlenmeyer&#x202f;</translation>
    </message>
    <message>
        <source>Acid concentration cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>La concentration de l&apos;acide ne peut pas être négative&#x202f;</translation>
    </message>
    <message>
        <source>Base concentration cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>La concentration de la base ne peut pas être négative&#x202f;</translation>
    </message>
    <message>
        <source>Missing acid concentration</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Il manque la concentration de l&apos;acide&#x202f;</translation>
    </message>
    <message>
        <source>Missing base concentration</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Il manque la concentration de la base&#x202f;</translation>
    </message>
    <message>
        <source>Missing base equivalence point volume</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Il manque le volume de base à l&apos;équivalence&#x202f;</translation>
    </message>
    <message>
        <source>Missing acid equivalence point volume</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Il manque le volume d&apos;acide à l&apos;équivalence&#x202f;</translation>
    </message>
    <message>
        <source>Acid volume too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Volume d&apos;acide trop grand&#x202f;</translation>
    </message>
    <message>
        <source>Base volume too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Volume de base trop grand&#x202f;</translation>
    </message>
    <message>
        <source>Acid concentration too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Concentration de l&apos;acide trop grande&#x202f;</translation>
    </message>
    <message>
        <source>Base concentration too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Concentration de la base trop grande&#x202f;</translation>
    </message>
    <message>
        <source>None (acid red, base blue)</source>
        <translation>Aucun (acide rouge, base bleue)</translation>
    </message>
    <message>
        <source>Phenolphthalein</source>
        <translation>Phénolphtaléine</translation>
    </message>
    <message>
        <source>Bromothymol blue</source>
        <translation>Bleu de bromothymol</translation>
    </message>
    <message>
        <source>Methyl orange</source>
        <translation>Orange de méthyle</translation>
    </message>
    <message>
        <source>Methyl red</source>
        <translation>Rouge de méthyle</translation>
    </message>
    <message>
        <source>Litmus</source>
        <translation>Tournesol</translation>
    </message>
    <message>
        <source>Universal indicator</source>
        <translation>Indicateur universel</translation>
    </message>
    <message>
        <source>%1 : 1</source>
        <translation>%1&#x202f;: 1</translation>
    </message>
    <message>
        <source>1 : %1</source>
        <translation>1&#x202f;: %1</translation>
    </message>
    <message>
        <source>The solution is acidic.</source>
        <translation>La solution est acide.</translation>
    </message>
    <message>
        <source>The solution is basic.</source>
        <translation>La solution est basique.</translation>
    </message>
    <message>
        <source>The solution is neutral.</source>
        <translation>La solution est neutre.</translation>
    </message>
    <message>
        <source>%1 is a weak acid (pKa %2): only part of it gives off H+.</source>
        <translation>%1&#x202f;: acide faible (pKa %2), ne cède qu&apos;en partie ses H+.</translation>
    </message>
    <message>
        <source>%1 % of it has given off H+. %2</source>
        <translation>%1&#x202f;% de l&apos;acide a cédé ses ions H+. %2</translation>
    </message>
    <message>
        <source>%1 is a weak base (pKb %2): only part of it takes H+ from water.</source>
        <translation>%1&#x202f;: base faible (pKb %2), ne capte qu&apos;en partie des H+.</translation>
    </message>
    <message>
        <source>%1 % of it has taken H+. %2</source>
        <translation>%1&#x202f;% de la base a capté des ions H+. %2</translation>
    </message>
    <message>
        <source>There is more acid than base.</source>
        <translation>Il y a plus d&apos;acide que de base.</translation>
    </message>
    <message>
        <source>There is more base than acid.</source>
        <translation>Il y a plus de base que d&apos;acide.</translation>
    </message>
    <message>
        <source>All the %1 has turned into %2.</source>
        <translation>%1 → %2&#x202f;: tout a réagi.</translation>
    </message>
    <message>
        <source>Most of the %1 is still there: it sets the pH.</source>
        <translation>L&apos;essentiel de l&apos;espèce %1 n&apos;a pas réagi et fixe le pH.</translation>
    </message>
    <message>
        <source>Buffer (acid : base = %1): pH = pKa = %2.</source>
        <translation>Tampon (acide&#x202f;: base = %1)&#x202f;: pH = pKa = %2.</translation>
    </message>
    <message>
        <source>Buffer (acid : base = %1): the pH stays near pKa = %2.</source>
        <translation>Tampon (acide&#x202f;: base = %1)&#x202f;: le pH reste proche de pKa = %2.</translation>
    </message>
    <message>
        <source>Buffer (base : acid = %1): pH = 14 − pKb = %2.</source>
        <translation>Tampon (base&#x202f;: acide = %1)&#x202f;: pH = 14 − pKb = %2.</translation>
    </message>
    <message>
        <source>Buffer (base : acid = %1): the pH stays near 14 − pKb = %2.</source>
        <translation>Tampon (base&#x202f;: acide = %1)&#x202f;: le pH reste proche de 14 − pKb = %2.</translation>
    </message>
    <message>
        <source>acetic acid</source>
        <translation>acide acétique</translation>
    </message>
    <message>
        <source>acetate</source>
        <translation>acétate</translation>
    </message>
    <message>
        <source>formic acid</source>
        <translation>acide formique</translation>
    </message>
    <message>
        <source>formate</source>
        <translation>formiate</translation>
    </message>
    <message>
        <source>benzoic acid</source>
        <translation>acide benzoïque</translation>
    </message>
    <message>
        <source>benzoate</source>
        <translation>benzoate</translation>
    </message>
    <message>
        <source>hydrofluoric acid</source>
        <translation>acide fluorhydrique</translation>
    </message>
    <message>
        <source>fluoride</source>
        <translation>fluorure</translation>
    </message>
    <message>
        <source>hypochlorous acid</source>
        <translation>acide hypochloreux</translation>
    </message>
    <message>
        <source>hypochlorite</source>
        <translation>hypochlorite</translation>
    </message>
    <message>
        <source>ammonia</source>
        <translation>ammoniac</translation>
    </message>
    <message>
        <source>ammonium</source>
        <translation>ammonium</translation>
    </message>
    <message>
        <source>methylamine</source>
        <translation>méthylamine</translation>
    </message>
    <message>
        <source>methylammonium</source>
        <translation>méthylammonium</translation>
    </message>
    <message>
        <source>pyridine</source>
        <translation>pyridine</translation>
    </message>
    <message>
        <source>pyridinium</source>
        <translation>pyridinium</translation>
    </message>
    <message>
        <source>%1, weak acid, pKa %2</source>
        <translation>%1, acide faible, pKa %2</translation>
    </message>
    <message>
        <source>%1, weak base, pKb %2</source>
        <translation>%1, base faible, pKb %2</translation>
    </message>
    <message>
        <source>Equivalence point: all the %1 has turned into %2.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short.</extracomment>
        <translation>Point d&apos;équivalence&#x202f;: %1 → %2, tout a réagi.</translation>
    </message>
    <message>
        <source>%1, a weak base, takes H+ from water: the solution is basic.</source>
        <translation>%1, base faible, capte des H+ de l&apos;eau&#x202f;: la solution est basique.</translation>
    </message>
    <message>
        <source>%1, a weak acid, gives H+ to water: the solution is acidic.</source>
        <translation>%1, acide faible, cède des H+ à l&apos;eau&#x202f;: la solution est acide.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 bytes, at most %3</source>
        <translation>%1 est trop grand&#xa0;: %2&#xa0;octets, au plus %3</translation>
    </message>
    <message>
        <source>Only a little %1 is left: the equivalence point is close.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short.</extracomment>
        <translation>%1&#x202f;: il n&apos;en reste presque plus, l&apos;équivalence est proche.</translation>
    </message>
    <message>
        <source>phosphoric acid</source>
        <translation>acide phosphorique</translation>
    </message>
    <message>
        <source>carbonic acid</source>
        <translation>acide carbonique</translation>
    </message>
    <message>
        <source>oxalic acid</source>
        <translation>acide oxalique</translation>
    </message>
    <message>
        <source>citric acid</source>
        <translation>acide citrique</translation>
    </message>
    <message>
        <source>%1 (2nd proton weak)</source>
        <extracomment>A list item: %1 the formula of sulfuric acid, whose first proton is strong.</extracomment>
        <translation>%1 (2e proton faible)</translation>
    </message>
    <message>
        <source>sulfuric acid</source>
        <translation>acide sulfurique</translation>
    </message>
    <message>
        <source>sodium carbonate</source>
        <translation>carbonate de sodium</translation>
    </message>
    <message>
        <source>%1 (%2), pKa of %3: %4</source>
        <extracomment>A list item&apos;s tooltip: %1 the base&apos;s name, %2 its ion, %3 its acid&apos;s formula, %4 the acid&apos;s pKa values.</extracomment>
        <translation>%1 (%2), pKa de %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1, first proton strong, pKa₂ %2</source>
        <translation>%1, premier proton fort, pKa₂ %2</translation>
    </message>
    <message>
        <source>%1, polyprotic acid, pKa %2</source>
        <translation>%1, polyacide, pKa %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>pale red</source>
        <translation>rouge pâle</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>pale orange</source>
        <translation>orange pâle</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>jaune pâle</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>vert pâle</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>bleu pâle</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>pale violet</source>
        <translation>violet pâle</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>rose pâle</translation>
    </message>
    <message>
        <source>colourless</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>The pH is close to 7.</source>
        <translation>Le pH est proche de 7.</translation>
    </message>
    <message>
        <source>There are %1 of H+ ions left. The solution is acidic.</source>
        <extracomment>%1 an amount with its unit, as in &quot;0.5 mmol&quot;.</extracomment>
        <translation>Il reste %1 d&apos;ions H+. La solution est acide.</translation>
    </message>
    <message>
        <source>There are %1 of OH- ions left. The solution is basic.</source>
        <translation>Il reste %1 d&apos;ions OH-. La solution est basique.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An amount in a sentence: %1 the number, %2 its unit (mol, mmol, µmol or nmol).</extracomment>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>Both are weak, K = 10^%1: they react only in part (%2 %).</source>
        <extracomment>Both a weak acid and a weak base: %1 log10 of K = Ka Kb / Kw, %2 the share of the smaller amount that has reacted.</extracomment>
        <translation>Acide et base faibles, K = 10^%1&#x202f;: réaction seulement partielle (%2&#x202f;%).</translation>
    </message>
    <message>
        <source>Both are weak, K = 10^%1: they react for the most part (%2 %).</source>
        <translation>Acide et base faibles, K = 10^%1&#x202f;: réaction en grande partie (%2&#x202f;%).</translation>
    </message>
    <message>
        <source>Both are weak, K = 10^%1: they react almost completely (%2 %).</source>
        <translation>Acide et base faibles, K = 10^%1&#x202f;: réaction presque totale (%2&#x202f;%).</translation>
    </message>
    <message>
        <source>Acid and base in equal amounts: the pH is close to 7.</source>
        <translation>Acide et base en quantités égales&#x202f;: le pH est proche de 7.</translation>
    </message>
    <message>
        <source>Acid and base in equal amounts, yet pH %1: the solution is acidic.</source>
        <translation>Acide et base en quantités égales, mais pH %1&#x202f;: la solution est acide.</translation>
    </message>
    <message>
        <source>Acid and base in equal amounts, yet pH %1: the solution is basic.</source>
        <translation>Acide et base en quantités égales, mais pH %1&#x202f;: la solution est basique.</translation>
    </message>
    <message>
        <source>The OH- ions turn %1 %2 into %3.</source>
        <extracomment>%1 an amount with its unit, %2 &quot;of&quot; and the weak partner&apos;s name as after an amount, %3 its conjugate.</extracomment>
        <translation>Les ions OH- changent %1 %2 en %3.</translation>
    </message>
    <message>
        <source>The H+ ions turn %1 %2 into %3.</source>
        <translation>Les ions H+ changent %1 %2 en %3.</translation>
    </message>
    <message>
        <source>Buffer 1 : 1, yet pH %1 ≠ pKa = %2: the solution is too dilute.</source>
        <translation>Tampon 1&#x202f;: 1, mais pH %1 ≠ pKa = %2&#x202f;: solution trop diluée.</translation>
    </message>
    <message>
        <source>Buffer 1 : 1, yet pH %1 ≠ 14 − pKb = %2: the solution is too dilute.</source>
        <translation>Tampon 1&#x202f;: 1, mais pH %1 ≠ 14 − pKb = %2&#x202f;: solution trop diluée.</translation>
    </message>
    <message>
        <source>of acetic acid</source>
        <translation>d&apos;acide acétique</translation>
    </message>
    <message>
        <source>of formic acid</source>
        <translation>d&apos;acide formique</translation>
    </message>
    <message>
        <source>of benzoic acid</source>
        <translation>d&apos;acide benzoïque</translation>
    </message>
    <message>
        <source>of hydrofluoric acid</source>
        <translation>d&apos;acide fluorhydrique</translation>
    </message>
    <message>
        <source>of hypochlorous acid</source>
        <translation>d&apos;acide hypochloreux</translation>
    </message>
    <message>
        <source>of ammonia</source>
        <translation>d&apos;ammoniac</translation>
    </message>
    <message>
        <source>of methylamine</source>
        <translation>de méthylamine</translation>
    </message>
    <message>
        <source>of pyridine</source>
        <translation>de pyridine</translation>
    </message>
    <message>
        <source>%1 is a base: it takes up to %2 H+ per unit.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short. %1 the base&apos;s formula, %2 how many H+ it takes up per unit.</extracomment>
        <translation>%1 est une base&#x202f;: elle capte jusqu&apos;à %2 H+ par entité.</translation>
    </message>
    <message>
        <source>%1 gives off its first H+ fully, its second only in part.</source>
        <translation>%1 cède son premier H+ totalement, le second en partie seulement.</translation>
    </message>
    <message>
        <source>%1 gives off its %2 H+ one at a time.</source>
        <extracomment>%1 the acid&apos;s formula, %2 how many H+ it can give off per unit.</extracomment>
        <translation>%1 cède ses %2 H+ l&apos;un après l&apos;autre.</translation>
    </message>
    <message>
        <source>%1 has given all %2 of its H+ to the base.</source>
        <translation>%1 a cédé ses %2 H+ à la base.</translation>
    </message>
    <message>
        <source>%1 has taken up all %2 H+ it can take.</source>
        <translation>%1 a capté les %2 H+ qu&apos;il peut capter.</translation>
    </message>
    <message>
        <source>%1 has given %2 of its %3 H+ to the base.</source>
        <extracomment>%1 the formula, %2 how many H+ per unit (a decimal), %3 all it can give off or take up.</extracomment>
        <translation>%1 a cédé %2 de ses %3 H+ à la base.</translation>
    </message>
    <message>
        <source>%1 has taken up %2 of its %3 H+ from the acid.</source>
        <translation>%1 a capté %2 des %3 H+ possibles, pris à l&apos;acide.</translation>
    </message>
    <message>
        <source>%1 and %2 in equal amounts: pH = pKa%3 = %4.</source>
        <extracomment>A line of the explanation box: %1 and %2 two species, %3 the step&apos;s number as a subscript digit (pKa₂), %4 the pKa.</extracomment>
        <translation>%1 et %2 en quantités égales&#x202f;: pH = pKa%3 = %4.</translation>
    </message>
    <message>
        <source>%1 : %2 = %3: the pH, %4, lies below pKa%5 = %6.</source>
        <extracomment>%1 : %2 two species, %3 their ratio (&quot;3 : 1&quot;), %4 the pH, %5 the step&apos;s number as a subscript digit, %6 the pKa.</extracomment>
        <translation>%1&#x202f;: %2 = %3&#x202f;: le pH (%4) est sous le pKa%5 = %6.</translation>
    </message>
    <message>
        <source>%1 : %2 = %3: the pH, %4, lies above pKa%5 = %6.</source>
        <translation>%1&#x202f;: %2 = %3&#x202f;: le pH (%4) est au-dessus du pKa%5 = %6.</translation>
    </message>
    <message>
        <source>Mostly %1 (%2 %). %3</source>
        <extracomment>%1 a species, %2 its share in per cent, %3 &quot;The solution is acidic.&quot; or the like.</extracomment>
        <translation>Surtout %1 (%2&#x202f;%). %3</translation>
    </message>
    <message>
        <source>Both partners are weak: the pH follows from all their species.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short.</extracomment>
        <translation>L&apos;acide et la base sont faibles&#x202f;: le pH découle de toutes leurs espèces.</translation>
    </message>
</context>
<context>
    <name>curve</name>
    <message>
        <source>Titration of %1 ml of %2 %3M by %4 %5M</source>
        <translation>Titrage de %1&#xa0;ml de %2 (%3&#xa0;mol/L) par %4 (%5&#xa0;mol/L)</translation>
    </message>
    <message>
        <source>Titration of %1 ml of %2 by %3 %4 M</source>
        <translation>Titrage de %1&#xa0;ml de %2 par %3 (%4&#xa0;mol/L)</translation>
    </message>
    <message>
        <source>No point between pH 0 and 14 as %1 is added</source>
        <translation>Aucun point entre pH 0 et 14 pendant l&apos;ajout de %1</translation>
    </message>
    <message>
        <source>One point between pH 0 and 14: pH %1 at %2 ml of %3</source>
        <translation>Un seul point entre pH 0 et 14&#xa0;: pH %1 pour %2&#xa0;ml de %3</translation>
    </message>
    <message>
        <source>pH from %1 to %2 as %3 is added</source>
        <translation>pH de %1 à %2 pendant l&apos;ajout de %3</translation>
    </message>
    <message>
        <source>; equivalence at %1 ml</source>
        <translation>&#x202f;; équivalence à %1&#xa0;ml</translation>
    </message>
    <message>
        <source>Volume of %1 added [ml]</source>
        <translation>Volume de %1 versé [ml]</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>%1 %2 M by %3 %4 M</source>
        <translation>%1 (%2&#xa0;mol/L) par %3 (%4&#xa0;mol/L)</translation>
    </message>
    <message>
        <source>kept for comparison: %1</source>
        <translation>gardées pour comparer&#xa0;: %1</translation>
    </message>
    <message>
        <source>; pH %1 at the equivalence</source>
        <translation>&#x202f;; pH %1 à l&apos;équivalence</translation>
    </message>
    <message>
        <source>%1 ml, pH %2</source>
        <extracomment>The equivalence point&apos;s label on the plot: %1 the titrant&apos;s volume in ml, %2 the pH.</extracomment>
        <translation>%1&#xa0;ml, pH %2</translation>
    </message>
    <message>
        <source>%1 ml, pH = pKa = %2</source>
        <translation>%1&#xa0;ml, pH = pKa = %2</translation>
    </message>
    <message>
        <source>; band of %1 from pH %2 to %3</source>
        <extracomment>After the curve&apos;s description: %1 the indicator, %2 and %3 its range&apos;s ends.</extracomment>
        <translation>&#x202f;; zone de virage de pH %2 à %3 (%1)</translation>
    </message>
    <message>
        <source>: the jump at the equivalence point, pH %1 to %2, passes through all of it</source>
        <translation>&#xa0;: le saut au point d&apos;équivalence, de pH %1 à %2, la traverse entièrement</translation>
    </message>
    <message>
        <source>: the jump at the equivalence point, pH %1 to %2, passes through only part of it</source>
        <translation>&#xa0;: le saut au point d&apos;équivalence, de pH %1 à %2, n&apos;en traverse qu&apos;une partie</translation>
    </message>
    <message>
        <source>: the jump at the equivalence point, pH %1 to %2, does not pass through it</source>
        <translation>&#xa0;: le saut au point d&apos;équivalence, de pH %1 à %2, ne la traverse pas</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2: pH = 14 − pKb = %3</source>
        <translation>&#x202f;; demi-équivalence à %1&#xa0;ml, pH %2&#x202f;: pH = 14 − pKb = %3</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2: pH = pKa = %3</source>
        <translation>&#x202f;; demi-équivalence à %1&#xa0;ml, pH %2&#x202f;: pH = pKa = %3</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not 14 − pKb = %3: too dilute for pH = 14 − pKb</source>
        <translation>&#x202f;; demi-équivalence à %1&#xa0;ml, pH %2 et non 14 − pKb = %3&#x202f;: trop diluée pour pH = 14 − pKb</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not pKa %3: too dilute for pH = pKa</source>
        <translation>&#x202f;; demi-équivalence à %1&#xa0;ml, pH %2 et non pKa %3&#x202f;: trop diluée pour pH = pKa</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not 14 − pKb = %3: both partners weak</source>
        <translation>&#x202f;; demi-équivalence à %1&#xa0;ml, pH %2 et non 14 − pKb = %3&#x202f;: acide et base tous deux faibles</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not pKa %3: both partners weak</source>
        <translation>&#x202f;; demi-équivalence à %1&#xa0;ml, pH %2 et non pKa %3&#x202f;: acide et base tous deux faibles</translation>
    </message>
    <message>
        <source>%1 ml, pH = 14 − pKb = %2</source>
        <extracomment>The half-equivalence point&apos;s label on the plot, where the pH equals the weak acid&apos;s pKa: %1 the titrant&apos;s volume in ml, %2 the pH.</extracomment>
        <translation>%1&#xa0;ml, pH = 14 − pKb = %2</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ 14 − pKb = %3: too dilute</source>
        <extracomment>The half-equivalence point&apos;s label where the pH is not the pKa: %1 the volume in ml, %2 the pH, %3 the pKa.</extracomment>
        <translation>%1&#xa0;ml, pH %2 ≠ 14 − pKb = %3&#x202f;: trop diluée</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ pKa %3: too dilute</source>
        <translation>%1&#xa0;ml, pH %2 ≠ pKa %3&#x202f;: trop diluée</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ 14 − pKb = %3: both partners weak</source>
        <translation>%1&#xa0;ml, pH %2 ≠ 14 − pKb = %3&#x202f;: acide et base faibles</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ pKa %3: both partners weak</source>
        <translation>%1&#xa0;ml, pH %2 ≠ pKa %3&#x202f;: acide et base faibles</translation>
    </message>
    <message>
        <source>%1 ml, pH = pKa%2 = %3</source>
        <extracomment>A half-equivalence point&apos;s label on the plot: %1 the volume in ml, %2 the pKa&apos;s number as a subscript digit (pKa₂), %3 the pH.</extracomment>
        <translation>%1&#xa0;ml, pH = pKa%2 = %3</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ pKa%3 %4</source>
        <extracomment>%1 the volume in ml, %2 the pH, %3 the pKa&apos;s number as a subscript digit, %4 the pKa.</extracomment>
        <translation>%1&#xa0;ml, pH %2 ≠ pKa%3 %4</translation>
    </message>
    <message>
        <source>; equivalence point at %1 ml, pH %2</source>
        <translation>&#x202f;; équivalence à %1&#xa0;ml, pH %2</translation>
    </message>
    <message>
        <source>; at %1 ml the steps merge: no equivalence point marked</source>
        <translation>&#x202f;; à %1&#xa0;ml les sauts se confondent&#x202f;: aucune équivalence marquée</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2: pH = pKa%3</source>
        <translation>&#x202f;; demi-équivalence à %1&#xa0;ml, pH %2&#x202f;: pH = pKa%3</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not pKa%3 %4</source>
        <translation>&#x202f;; demi-équivalence à %1&#xa0;ml, pH %2, et non pKa%3 %4</translation>
    </message>
    <message>
        <source>fraction</source>
        <extracomment>The species diagram&apos;s vertical axis: the share of each species, from 0 to 1.</extracomment>
        <translation>fraction</translation>
    </message>
    <message>
        <source>Species of %1 from pH 0 to 14: %2</source>
        <extracomment>For a screen reader: %1 the acid or base, %2 its species.</extracomment>
        <translation>Espèces de %1 de pH 0 à 14&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <extracomment>A species and its share in per cent: &quot;H₂PO₄⁻ 50 %&quot;.</extracomment>
        <translation>%1 %2&#xa0;%</translation>
    </message>
    <message>
        <source>; at pH %1: %2</source>
        <extracomment>After the species: %1 the mixture&apos;s pH, %2 the species that the mixture holds most of.</extracomment>
        <translation>&#x202f;; à pH %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Species of %1 against pH</source>
        <translation>Espèces de %1 en fonction du pH</translation>
    </message>
</context>
<context>
    <name>datafile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>measured</name>
    <message>
        <source>At least %1 points of different volumes are needed; the data have %2</source>
        <translation>Il faut au moins %1 points de volumes différents&#x202f;; les données en ont %2</translation>
    </message>
    <message>
        <source>No equivalence point in the data</source>
        <translation>Pas d&apos;équivalence dans les données</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: &quot;%4&quot; is not a number</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: «&#xa0;%4&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: the volume %4 is negative</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: le volume %4 est négatif</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: the pH %4 lies outside %5 to %6</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: le pH %4 est en dehors de %5 à %6</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: a pH without its volume</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: un pH sans son volume</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: the volume is less than on line %4; the points are sorted by volume</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: le volume est plus petit qu&apos;à la ligne %4&#x202f;; les points sont triés par volume</translation>
    </message>
    <message>
        <source>%1, lines %2 and %3, column %4: the same volume with different pH values; both points are kept</source>
        <translation>%1, lignes %2 et %3, colonne %4&#xa0;: le même volume avec des pH différents&#x202f;; les deux points sont gardés</translation>
    </message>
    <message>
        <source>%1, line %2: a control character; this is no text but a binary file</source>
        <translation>%1, ligne %2&#xa0;: un caractère de contrôle&#x202f;; ce n&apos;est pas un texte mais un fichier binaire</translation>
    </message>
    <message>
        <source>%1: no line holds a volume and a pH, as numbers separated by a tab, &quot;;&quot; or &quot;,&quot;</source>
        <translation>%1&#xa0;: aucune ligne ne contient un volume et un pH, en nombres séparés par une tabulation, «&#xa0;;&#xa0;» ou «&#xa0;,&#xa0;»</translation>
    </message>
    <message>
        <source>%1, line %2: no column of volumes is named (a header such as &quot;Volume (mL)&quot;)</source>
        <translation>%1, ligne %2&#xa0;: aucune colonne ne porte le nom d&apos;un volume (un en-tête comme «&#xa0;Volume (mL)&#xa0;»)</translation>
    </message>
    <message>
        <source>%1, line %2: no pH column is named (a header such as &quot;pH&quot;)</source>
        <translation>%1, ligne %2&#xa0;: aucune colonne ne porte le nom du pH (un en-tête comme «&#xa0;pH&#xa0;»)</translation>
    </message>
    <message>
        <source>%1, line %2: more than %3 rows of data</source>
        <translation>%1, ligne %2&#xa0;: plus de %3 lignes de données</translation>
    </message>
    <message>
        <source>The Gran plot needs at least %1 points from %2% to %3% of the equivalence volume; the data have %4</source>
        <translation>La droite de Gran demande au moins %1 points entre %2&#xa0;% et %3&#xa0;% du volume à l&apos;équivalence&#x202f;; les données en ont %4</translation>
    </message>
    <message>
        <source>The measured points do not determine the fitted values</source>
        <translation>Les points mesurés ne déterminent pas les valeurs ajustées</translation>
    </message>
    <message>
        <source>The fit does not converge: no curve of the set-up meets the points</source>
        <translation>L&apos;ajustement ne converge pas&#xa0;: aucune courbe de ce montage ne passe par les points</translation>
    </message>
    <message>
        <source>The fitted concentration ran to ten times the equivalence volume&apos;s, or to a tenth of it: the data do not match the set-up</source>
        <translation>La concentration ajustée atteint dix fois celle que donne le volume à l&apos;équivalence, ou un dixième&#xa0;: les données ne correspondent pas au montage</translation>
    </message>
    <message>
        <source>The fitted pKa ran to the end of the pH scale: the data do not fix it</source>
        <translation>Le pKa ajusté atteint le bout de l&apos;échelle de pH&#xa0;: les données ne le déterminent pas</translation>
    </message>
    <message>
        <source>The fitted pKb ran to the end of the pH scale: the data do not fix it</source>
        <translation>Le pKb ajusté atteint le bout de l&apos;échelle de pH&#xa0;: les données ne le déterminent pas</translation>
    </message>
    <message>
        <source>The fit needs a volume in the flask and a titrant&apos;s concentration above 0</source>
        <translation>L&apos;ajustement demande un volume dans l&apos;erlenmeyer et une concentration de la solution titrante supérieurs à 0</translation>
    </message>
    <message>
        <source>Every point needs a volume of 0 ml or more and a pH</source>
        <translation>Chaque point demande un volume d&apos;au moins 0&#xa0;ml et un pH</translation>
    </message>
    <message>
        <source>The measured pH falls, but the base added to the acid raises it: check which is in the flask</source>
        <translation>Le pH mesuré baisse, alors que la base ajoutée à l&apos;acide le fait monter&#xa0;: vérifiez ce que contient l&apos;erlenmeyer</translation>
    </message>
    <message>
        <source>The measured pH rises, but the acid added to the base lowers it: check which is in the flask</source>
        <translation>Le pH mesuré monte, alors que l&apos;acide ajouté à la base le fait baisser&#xa0;: vérifiez ce que contient l&apos;erlenmeyer</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: &quot;%4&quot; is not a number</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: «&#xa0;%4&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: the volume %4 is negative</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: le volume %4 est négatif</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: the pH %4 lies outside %5 to %6</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: le pH %4 est hors de %5 à %6</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: a pH without its volume</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: un pH sans son volume</translation>
    </message>
    <message>
        <source>%1, row %2: more than %3 rows of data</source>
        <translation>%1, ligne %2&#xa0;: plus de %3 lignes de données</translation>
    </message>
    <message>
        <source>%1: no row holds a volume and a pH</source>
        <translation>%1&#xa0;: aucune ligne ne contient un volume et un pH</translation>
    </message>
    <message>
        <source>%1, equivalence point %2:</source>
        <translation>%1, équivalence %2&#xa0;:</translation>
    </message>
    <message>
        <source>%1, equivalence volume:</source>
        <translation>%1, volume à l&apos;équivalence&#xa0;:</translation>
    </message>
    <message>
        <source>  the analyte&apos;s concentration:</source>
        <translation>  concentration de la solution titrée&#xa0;:</translation>
    </message>
    <message>
        <source>First derivative</source>
        <translation>Dérivée première</translation>
    </message>
    <message>
        <source>Second derivative</source>
        <translation>Dérivée seconde</translation>
    </message>
    <message>
        <source>Gran plot</source>
        <translation>Droite de Gran</translation>
    </message>
    <message>
        <source>Fit to the data:</source>
        <translation>Ajustement aux mesures&#xa0;:</translation>
    </message>
    <message>
        <source>Fit, the analyte&apos;s concentration:</source>
        <translation>Ajustement, concentration de la solution titrée&#xa0;:</translation>
    </message>
    <message>
        <source>Fit, pKb:</source>
        <translation>Ajustement, pKb&#xa0;:</translation>
    </message>
    <message>
        <source>Fit, pKa:</source>
        <translation>Ajustement, pKa&#xa0;:</translation>
    </message>
    <message>
        <source>Fit, RMS deviation:</source>
        <translation>Ajustement, écart quadratique moyen&#xa0;:</translation>
    </message>
    <message>
        <source>Volume [ml]</source>
        <translation>Volume [ml]</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustement</translation>
    </message>
    <message>
        <source>Fitted pH</source>
        <translation>pH ajusté</translation>
    </message>
    <message>
        <source>Residual [pH]</source>
        <translation>Résidu [pH]</translation>
    </message>
    <message>
        <source>dpH/dV [1/ml]</source>
        <translation>dpH/dV [1/ml]</translation>
    </message>
    <message>
        <source>d2pH/dV2 [1/ml2]</source>
        <translation>d2pH/dV2 [1/ml2]</translation>
    </message>
    <message>
        <source>V*10^pH [ml]</source>
        <translation>V*10^pH [ml]</translation>
    </message>
    <message>
        <source>V*10^-pH [ml]</source>
        <translation>V*10^-pH [ml]</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>acidora: unknown option &quot;%1&quot;; starting without it</source>
        <translation>acidora&#xa0;: option «&#xa0;%1&#xa0;» inconnue&#x202f;; démarrage sans cette option</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>acidora: &quot;%1&quot; ignored: one set-up at a time</source>
        <translation>acidora&#xa0;: «&#xa0;%1&#xa0;» ignoré&#xa0;: une seule configuration à la fois</translation>
    </message>
    <message>
        <source>Usage: acidora [option]... [[--] FILE.acidora]</source>
        <translation>Utilisation&#xa0;: acidora [option]... [[--] FILE.acidora]</translation>
    </message>
    <message>
        <source>Titration of an acid by a base, and of a base by an acid, each strong or weak.</source>
        <translation>Titrage d&apos;un acide par une base et d&apos;une base par un acide, chacun fort ou faible.</translation>
    </message>
    <message>
        <source>choose the language of the window (by default the desktop&apos;s)</source>
        <translation>choisir la langue de la fenêtre (par défaut celle du bureau)</translation>
    </message>
    <message>
        <source>set the window&apos;s scale, a number from %1 to %2 (by default fitted to the screen; at most the largest that fits)</source>
        <translation>fixer l&apos;échelle de la fenêtre, un nombre de %1 à %2 (par défaut ajustée à l&apos;écran&#x202f;; au plus la plus grande qui tient sur l&apos;écran)</translation>
    </message>
    <message>
        <source>open this lesson set-up (one at a time)</source>
        <translation>ouvrir cette configuration de séance (une seule à la fois)</translation>
    </message>
    <message>
        <source>end the options: a set-up named after it may begin with &quot;-&quot;</source>
        <translation>terminer les options&#xa0;: une configuration nommée ensuite peut commencer par «&#xa0;-&#xa0;»</translation>
    </message>
    <message>
        <source>acidora: --mark cannot be given with --class-set, --students, --names or --out</source>
        <translation>acidora&#xa0;: --mark ne peut pas être donné avec --class-set, --students, --names ou --out</translation>
    </message>
    <message>
        <source>acidora: --mark needs the answer key, a file</source>
        <translation>acidora&#xa0;: --mark a besoin du corrigé, un fichier</translation>
    </message>
    <message>
        <source>acidora: --mark needs the hand-ins after the answer key: files, or folders of them</source>
        <translation>acidora&#xa0;: --mark a besoin des rendus après le corrigé&#xa0;: des fichiers, ou des dossiers qui les contiennent</translation>
    </message>
    <message>
        <source>acidora: --class-set needs the lesson, a set-up file</source>
        <translation>acidora&#xa0;: --class-set a besoin de la séance, un fichier de configuration</translation>
    </message>
    <message>
        <source>acidora: --students and --names cannot be given together</source>
        <translation>acidora&#xa0;: --students et --names ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>acidora: --class-set needs --students N or --names FILE</source>
        <translation>acidora&#xa0;: --class-set a besoin de --students N ou de --names FILE</translation>
    </message>
    <message>
        <source>acidora: --students &quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>acidora&#xa0;: --students «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>acidora: --class-set needs --out FOLDER, the folder to write into</source>
        <translation>acidora&#xa0;: --class-set a besoin de --out FOLDER, le dossier où écrire</translation>
    </message>
    <message>
        <source>acidora: &quot;%1&quot; is not taken with --class-set</source>
        <translation>acidora&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas accepté avec --class-set</translation>
    </message>
    <message>
        <source>acidora: unknown option &quot;%1&quot;</source>
        <translation>acidora&#xa0;: option «&#xa0;%1&#xa0;» inconnue</translation>
    </message>
    <message>
        <source>write a class set from this lesson set-up, without the window: a set-up for every student, each with an unknown of its own, and %1 beside them</source>
        <translation>écrire une série pour la classe à partir de cette configuration de séance, sans fenêtre&#xa0;: une configuration par élève, chacune avec sa propre inconnue, et %1 à côté</translation>
    </message>
    <message>
        <source>make the class set for N students, from 1 to %1</source>
        <translation>faire la série pour N élèves, de 1 à %1</translation>
    </message>
    <message>
        <source>make the class set for the students named in this file, one a line</source>
        <translation>faire la série pour les élèves nommés dans ce fichier, un par ligne</translation>
    </message>
    <message>
        <source>write the class set into this folder; refuse if any of its files is there already</source>
        <translation>écrire la série dans ce dossier&#x202f;; refuser si l&apos;un de ses fichiers s&apos;y trouve déjà</translation>
    </message>
    <message>
        <source>mark the hand-ins named after it (files, or folders of them) against this answer key, without the window, and print the table as CSV</source>
        <translation>corriger les rendus nommés après lui (des fichiers, ou des dossiers qui les contiennent) d&apos;après ce corrigé, sans fenêtre, et afficher le tableau en CSV</translation>
    </message>
    <message>
        <source>A class set and its marking, without the window:</source>
        <translation>Une série pour la classe et sa correction, sans fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>acidora --class-set FILE.acidora --students N|--names FILE --out FOLDER</source>
        <translation>acidora --class-set FILE.acidora --students N|--names FILE --out FOLDER</translation>
    </message>
    <message>
        <source>acidora --mark answer-key.csv HAND-IN|FOLDER...</source>
        <translation>acidora --mark answer-key.csv HAND-IN|FOLDER...</translation>
    </message>
    <message>
        <source>%1 is not a folder; nothing was written.</source>
        <translation>%1 n&apos;est pas un dossier&#x202f;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is there already; from the command line a class set never replaces a file, so nothing was written.</source>
        <translation>%1 existe déjà&#x202f;; depuis la ligne de commande, une série ne remplace jamais un fichier, donc rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>acidora: %1 does not count: %2</source>
        <translation>acidora&#xa0;: %1 n&apos;est pas compté&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>savefile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket, which is never replaced.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire mais un périphérique, un tube ou un socket, qui n&apos;est jamais remplacé.</translation>
    </message>
</context>
<context>
    <name>simulation</name>
    <message>
        <source>%1, line %2: the %3 &quot;%4&quot; is not an integer</source>
        <translation>%1, ligne %2&#xa0;: la valeur «&#xa0;%4&#xa0;» pour %3 n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>%1, line %2: more than %3 rows</source>
        <translation>%1, ligne %2&#xa0;: plus de %3 lignes</translation>
    </message>
    <message>
        <source>left</source>
        <translation>le bord gauche</translation>
    </message>
    <message>
        <source>width</source>
        <translation>la largeur</translation>
    </message>
    <message>
        <source>%1, line %2: the width %3 is negative</source>
        <translation>%1, ligne %2&#xa0;: la largeur %3 est négative</translation>
    </message>
    <message>
        <source>green: pH not yet known</source>
        <translation>vert&#xa0;: pH pas encore connu</translation>
    </message>
    <message>
        <source>red: acidic</source>
        <translation>rouge&#xa0;: acide</translation>
    </message>
    <message>
        <source>blue: basic</source>
        <translation>bleu&#xa0;: basique</translation>
    </message>
    <message>
        <source>magenta: neutral</source>
        <translation>magenta&#xa0;: neutre</translation>
    </message>
    <message>
        <source>Flask, %1 ml</source>
        <translation>Erlenmeyer, %1&#xa0;ml</translation>
    </message>
    <message>
        <source>Too small for %1 ml of solution, shown empty</source>
        <translation>Trop petit pour %1&#xa0;ml de solution, représenté vide</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Holds %1 ml</source>
        <translation>Contient %1&#xa0;ml</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1, line %2: a line ends in CR alone; lines end in LF or CR LF</source>
        <translation>%1, ligne %2&#xa0;: une ligne se termine par CR seul&#xa0;; les lignes se terminent par LF ou CR LF</translation>
    </message>
    <message>
        <source>%1: %2 rows expected, %3 found</source>
        <translation>%1&#xa0;: %2 lignes attendues, %3 trouvées</translation>
    </message>
    <message>
        <source>%1: every width is 0, so the flask never shows liquid</source>
        <translation>%1&#xa0;: toutes les largeurs valent 0, l&apos;erlenmeyer ne montrerait donc jamais de liquide</translation>
    </message>
    <message>
        <source>Right! The concentration is %1 M; your answer %2 M is %3% off.</source>
        <extracomment>%1 the hidden concentration, %2 the student&apos;s answer, %3 the deviation in per cent.</extracomment>
        <translation>Juste&#x202f;! La concentration est de %1&#xa0;mol/L&#x202f;; votre réponse %2&#xa0;mol/L s&apos;en écarte de %3&#xa0;%.</translation>
    </message>
    <message>
        <source>No tries left. The concentration is %1 M; your last answer: %2 M (%3%).</source>
        <extracomment>%1 the hidden concentration, %2 the student&apos;s last answer, %3 its deviation in per cent.</extracomment>
        <translation>Plus d&apos;essais. La concentration est de %1&#xa0;mol/L&#x202f;; votre dernière réponse&#xa0;: %2&#xa0;mol/L (%3&#xa0;%).</translation>
    </message>
    <message>
        <source>The concentration is %1 M; you gave no answer.</source>
        <translation>La concentration est de %1&#xa0;mol/L&#x202f;; vous n&apos;avez pas répondu.</translation>
    </message>
    <message>
        <source>The concentration is %1 M; your last answer: %2 M.</source>
        <translation>La concentration est de %1&#xa0;mol/L&#x202f;; votre dernière réponse&#xa0;: %2&#xa0;mol/L.</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>réponse affichée</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>no tries left</source>
        <translation>plus d&apos;essais</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>l&apos;une des valeurs %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or a whole number from %2 to %3</source>
        <translation>«&#xa0;%1&#xa0;» ou un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: set-up format %4 is newer than this Acidora reads (format %5)</source>
        <translation>%1, ligne %2, clé «&#xa0;%3&#xa0;»&#xa0;: le format de configuration %4 est plus récent que celui que lit cet Acidora (format %5)</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: &quot;%4&quot; is not in the list (%5)</source>
        <translation>%1, ligne %2, clé «&#xa0;%3&#xa0;»&#xa0;: «&#xa0;%4&#xa0;» n&apos;est pas dans la liste (%5)</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: &quot;%4&quot; is not allowed; it must be %5</source>
        <translation>%1, ligne %2, clé «&#xa0;%3&#xa0;»&#xa0;: «&#xa0;%4&#xa0;» n&apos;est pas permis&#x202f;; il faut %5</translation>
    </message>
    <message>
        <source>%1, line %2: not an Acidora set-up; a set-up begins with &quot;%3&quot;</source>
        <translation>%1, ligne %2&#xa0;: ce n&apos;est pas une configuration Acidora&#x202f;; une configuration commence par «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>%1, line %2: not &quot;key = value&quot;</source>
        <translation>%1, ligne %2&#xa0;: pas de la forme «&#xa0;clé = valeur&#xa0;»</translation>
    </message>
    <message>
        <source>%1, line %2: the key &quot;%3&quot; is given twice (first on line %4)</source>
        <translation>%1, ligne %2&#xa0;: la clé «&#xa0;%3&#xa0;» est donnée deux fois (d&apos;abord à la ligne %4)</translation>
    </message>
    <message>
        <source>%1: not an Acidora set-up; a set-up begins with &quot;%2&quot;</source>
        <translation>%1&#xa0;: ce n&apos;est pas une configuration Acidora&#x202f;; une configuration commence par «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; is missing</source>
        <translation>%1&#xa0;: la clé «&#xa0;%2&#xa0;» manque</translation>
    </message>
    <message>
        <source>Not yet: more than %1% off. Tries left: %2.</source>
        <extracomment>%1 the tolerance in per cent, %2 the tries left.</extracomment>
        <translation>Pas encore&#xa0;: écart de plus de %1&#xa0;%. Essais restants&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Write the concentration with a decimal comma: %1 instead of %2</source>
        <extracomment>%1 the answer as it should be typed, %2 as it was.</extracomment>
        <translation>Écrivez la concentration avec une virgule décimale&#xa0;: %1 au lieu de %2</translation>
    </message>
    <message>
        <source>Write the concentration with a decimal point: %1 instead of %2</source>
        <extracomment>%1 the answer as it should be typed, %2 as it was.</extracomment>
        <translation>Écrivez la concentration avec un point décimal&#xa0;: %1 au lieu de %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Type the concentration in mol/L, for example %2</source>
        <extracomment>%1 the text typed, %2 an example written with the region&apos;s decimal separator.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre. Saisissez la concentration en mol/L, par exemple %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2 written with &quot;.&quot;, or nothing</source>
        <translation>un nombre de %1 à %2 écrit avec «&#xa0;.&#xa0;», ou rien</translation>
    </message>
    <message>
        <source>a number above %1 and at most %2 written with &quot;.&quot;, or nothing</source>
        <translation>un nombre supérieur à %1 et au plus égal à %2 écrit avec «&#xa0;.&#xa0;», ou rien</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>%1, line %2: unknown key &quot;%3&quot; — did you mean &quot;%4&quot;?</source>
        <translation>%1, ligne %2&#xa0;: clé inconnue «&#xa0;%3&#xa0;» — vouliez-vous dire «&#xa0;%4&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; is missing; is &quot;%3&quot; on line %4 meant to be it?</source>
        <translation>%1&#xa0;: la clé «&#xa0;%2&#xa0;» manque&#x202f;; «&#xa0;%3&#xa0;», à la ligne %4, la désigne-t-elle&#x202f;?</translation>
    </message>
    <message>
        <source>%1 to %2 of the letters and digits %3, or nothing</source>
        <translation>de %1 à %2 des lettres et chiffres %3, ou rien</translation>
    </message>
    <message>
        <source>a name of at most %1 characters without &quot;/&quot;, &quot;\&quot;, &quot;:&quot; or a control character, or nothing</source>
        <translation>un nom d&apos;au plus %1 caractères sans «&#xa0;/&#xa0;», «&#xa0;\&#xa0;», «&#xa0;:&#xa0;» ni caractère de contrôle, ou rien</translation>
    </message>
    <message>
        <source>%1: This set-up was changed after it was saved.</source>
        <translation>%1&#xa0;: cette configuration a été modifiée après son enregistrement.</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: format %4 is newer than this Acidora reads (format %5)</source>
        <translation>%1, ligne %2, clé «&#xa0;%3&#xa0;»&#xa0;: le format %4 est plus récent que celui que lit cet Acidora (format %5)</translation>
    </message>
    <message>
        <source>%1, line %2: the file ends in the middle of a line; it was cut short</source>
        <translation>%1, ligne %2&#xa0;: le fichier s&apos;arrête au milieu d&apos;une ligne&#x202f;; il a été tronqué</translation>
    </message>
    <message>
        <source>%1, line %2: %3; it begins with &quot;%4 = %5&quot;</source>
        <translation>%1, ligne %2&#xa0;: %3&#x202f;; il commence par «&#xa0;%4 = %5&#xa0;»</translation>
    </message>
    <message>
        <source>%1, line %2: a line after the check, which is the last</source>
        <translation>%1, ligne %2&#xa0;: une ligne après la somme de contrôle, qui est la dernière</translation>
    </message>
    <message>
        <source>%1: %2; it begins with &quot;%3 = %4&quot;</source>
        <translation>%1&#xa0;: %2&#x202f;; il commence par «&#xa0;%3 = %4&#xa0;»</translation>
    </message>
    <message>
        <source>%1: the file ends before its check; it was cut short</source>
        <translation>%1&#xa0;: le fichier s&apos;arrête avant sa somme de contrôle&#x202f;; il a été tronqué</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>le nom dépasse %1 caractères</translation>
    </message>
    <message>
        <source>a name may not hold &quot;/&quot;, &quot;\&quot; or &quot;:&quot;</source>
        <translation>un nom ne peut contenir ni «&#xa0;/&#xa0;», ni «&#xa0;\&#xa0;», ni «&#xa0;:&#xa0;»</translation>
    </message>
    <message>
        <source>a name may not hold a control character</source>
        <translation>un nom ne peut contenir de caractère de contrôle</translation>
    </message>
    <message>
        <source>A class has from %1 to %2 students, not %3.</source>
        <translation>Une classe compte de %1 à %2 élèves, pas %3.</translation>
    </message>
    <message>
        <source>a class has at most %1 students</source>
        <translation>une classe compte au plus %1 élèves</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la ligne est vide</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: a class set needs a titration simulation with a random unknown.</source>
        <translation>%1&#xa0;: une série pour la classe demande une simulation de titrage à inconnue tirée au hasard.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Class code</source>
        <translation>Code de classe</translation>
    </message>
    <message>
        <source>Unknown concentration [mol/L]</source>
        <translation>Concentration inconnue [mol/L]</translation>
    </message>
    <message>
        <source>Equivalence volume [ml]</source>
        <translation>Volume à l&apos;équivalence [ml]</translation>
    </message>
    <message>
        <source>Tolerance [%]</source>
        <translation>Tolérance [%]</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>%1, line %2: not an Acidora answer key; it begins with &quot;%3&quot;</source>
        <translation>%1, ligne %2&#xa0;: pas un corrigé d&apos;Acidora&#x202f;; il commence par «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>%1, line %2: a quote that is not closed</source>
        <translation>%1, ligne %2&#xa0;: un guillemet qui n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>%1, line %2, field %3: &quot;%4&quot; is not allowed; it must be %5</source>
        <translation>%1, ligne %2, champ %3&#xa0;: «&#xa0;%4&#xa0;» n&apos;est pas permis&#x202f;; il faut %5</translation>
    </message>
    <message>
        <source>%1, line %2: answer-key format %3 is newer than this Acidora reads (format %4)</source>
        <translation>%1, ligne %2&#xa0;: le format de corrigé %3 est plus récent que celui que lit cet Acidora (format %4)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 fields, not %4</source>
        <translation>%1, ligne %2&#xa0;: %3 champs, pas %4</translation>
    </message>
    <message>
        <source>a set-up&apos;s file name without its folder</source>
        <translation>le nom de fichier d&apos;une configuration, sans son dossier</translation>
    </message>
    <message>
        <source>%1, line %2: the file &quot;%3&quot; is given twice (first on line %4)</source>
        <translation>%1, ligne %2&#xa0;: le fichier «&#xa0;%3&#xa0;» est donné deux fois (d&apos;abord à la ligne %4)</translation>
    </message>
    <message>
        <source>a name of at most %1 characters without &quot;/&quot;, &quot;\&quot;, &quot;:&quot; or a control character</source>
        <translation>un nom d&apos;au plus %1 caractères sans «&#xa0;/&#xa0;», «&#xa0;\&#xa0;», «&#xa0;:&#xa0;» ni caractère de contrôle</translation>
    </message>
    <message>
        <source>a class code</source>
        <translation>un code de classe</translation>
    </message>
    <message>
        <source>a number above %1</source>
        <translation>un nombre supérieur à %1</translation>
    </message>
    <message>
        <source>a number of at least %1</source>
        <translation>un nombre au moins égal à %1</translation>
    </message>
    <message>
        <source>%1, line %2: a class has at most %3 students</source>
        <translation>%1, ligne %2&#xa0;: une classe compte au plus %3 élèves</translation>
    </message>
    <message>
        <source>%1: This answer key was changed after it was saved.</source>
        <translation>%1&#xa0;: ce corrigé a été modifié après son enregistrement.</translation>
    </message>
    <message>
        <source>%1: the answer key has no student</source>
        <translation>%1&#xa0;: le corrigé ne compte aucun élève</translation>
    </message>
    <message>
        <source>not an Acidora hand-in</source>
        <translation>pas un rendu d&apos;Acidora</translation>
    </message>
    <message>
        <source>a number written with &quot;.&quot;, a blank and the time (such as %1)</source>
        <translation>un nombre écrit avec «&#xa0;.&#xa0;», une espace et l&apos;heure (par exemple %1)</translation>
    </message>
    <message>
        <source>a file name without its folder, or nothing</source>
        <translation>un nom de fichier sans son dossier, ou rien</translation>
    </message>
    <message>
        <source>a time such as %1</source>
        <translation>une heure comme %1</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>la version du programme</translation>
    </message>
    <message>
        <source>%1: This hand-in was changed after it was saved.</source>
        <translation>%1&#xa0;: ce rendu a été modifié après son enregistrement.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>It belongs to no class set (the key is of class %1).</source>
        <translation>Il n&apos;appartient à aucune série de classe (le corrigé est celui de la classe %1).</translation>
    </message>
    <message>
        <source>It is of class %1, the key of class %2.</source>
        <translation>Il est de la classe %1, le corrigé de la classe %2.</translation>
    </message>
    <message>
        <source>Neither its student (%1) nor its set-up (%2) is in the answer key.</source>
        <translation>Ni son élève (%1) ni sa configuration (%2) ne figurent dans le corrigé.</translation>
    </message>
    <message>
        <source>An earlier hand-in of %1; the later one, %2, counts.</source>
        <translation>Un rendu antérieur de %1&#x202f;; c&apos;est le plus récent, %2, qui compte.</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Unknown [mol/L]</source>
        <translation>Inconnue [mol/L]</translation>
    </message>
    <message>
        <source>First answer [mol/L]</source>
        <translation>Première réponse [mol/L]</translation>
    </message>
    <message>
        <source>Last answer [mol/L]</source>
        <translation>Dernière réponse [mol/L]</translation>
    </message>
    <message>
        <source>Deviation [%]</source>
        <translation>Écart [%]</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Answer shown</source>
        <translation>Réponse affichée</translation>
    </message>
    <message>
        <source>Hand-in</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file, which is never replaced. None of the class set&apos;s files was written.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: ce n&apos;est pas un fichier ordinaire, et il n&apos;est jamais remplacé. Aucun fichier de la série n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. None of the class set&apos;s files was written.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2. Aucun fichier de la série n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No tries left.
The concentration stays hidden: hand in what you have.</source>
        <extracomment>The set-up keeps the hidden concentration hidden after the last try; two lines of the explanation box.</extracomment>
        <translation>Plus aucun essai.
La concentration reste cachée&#xa0;: rends ce que tu as.</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>acidora: unknown language &quot;%1&quot; for --lang; the choices are %2. The desktop&apos;s language is used.</source>
        <translation>acidora&#xa0;: langue «&#xa0;%1&#xa0;» inconnue pour --lang&#x202f;; choix possibles&#xa0;: %2. La langue du bureau est utilisée.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 the substance of a column (&quot;Acid&quot;), %2 a field&apos;s label (&quot;Volume&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>result</comment>
        <extracomment>A result field as a screen reader names it: %1 the heading of the results (&quot;Solution&quot;), %2 the result&apos;s label (&quot;Acid volume&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>viewscale</name>
    <message>
        <source>acidora: --scale &quot;%1&quot; is not a number from %2 to %3; starting without it</source>
        <translation>acidora&#xa0;: --scale «&#xa0;%1&#xa0;» n&apos;est pas un nombre de %2 à %3&#x202f;; démarrage sans cette option</translation>
    </message>
    <message>
        <source>acidora: --scale %1 does not fit the screen; the window opens at scale %2</source>
        <extracomment>%1 is the scale asked for, %2 the one used; one line on standard error.</extracomment>
        <translation>acidora&#xa0;: --scale %1 ne tient pas sur l&apos;écran&#x202f;; la fenêtre s&apos;ouvre à l&apos;échelle %2</translation>
    </message>
</context>
</TS>
