<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TClassSetDialog</name>
    <message>
        <source>Save a class set</source>
        <translation>Klassensatz speichern</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>&amp;Number of students:</source>
        <translation>&amp;Anzahl der Lernenden:</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>Anzahl der Lernenden</translation>
    </message>
    <message>
        <source>N&amp;ames, one a line:</source>
        <translation>&amp;Namen, einer pro Zeile:</translation>
    </message>
    <message>
        <source>Names, one a line</source>
        <translation>Namen, einer pro Zeile</translation>
    </message>
    <message>
        <source>File names &amp;begin with:</source>
        <translation>&amp;Dateinamen beginnen mit:</translation>
    </message>
    <message>
        <source>File names begin with</source>
        <translation>Dateinamen beginnen mit</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>Aus&amp;wählen…</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>The student&apos;s program</source>
        <translation>Das Programm der Lernenden</translation>
    </message>
    <message>
        <source>Offer &quot;&amp;Show the answer&quot;</source>
        <translation>„Antwort &amp;zeigen“ anbieten</translation>
    </message>
    <message>
        <source>Ne&amp;ver reveal the unknown, not even after the last try</source>
        <translation>Die Unbekannte n&amp;ie zeigen, auch nicht nach dem letzten Versuch</translation>
    </message>
    <message>
        <source>&amp;Lock the lesson&apos;s options while the set-up is open</source>
        <translation>Die Optionen der Stunde sperren, so&amp;lange die Vorgabe geöffnet ist</translation>
    </message>
    <message>
        <source>The class set&apos;s folder</source>
        <translation>Ordner des Klassensatzes</translation>
    </message>
    <message>
        <source>The list of names</source>
        <translation>Die Namensliste</translation>
    </message>
    <message>
        <source>No folder is given for the class set.</source>
        <translation>Für den Klassensatz ist kein Ordner angegeben.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Cannot load the picture %1</source>
        <translation>Das Bild %1 kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>TMarkingWindow</name>
    <message>
        <source>Marking: class %1 (%2)</source>
        <translation>Bewertung: Klasse %1 (%2)</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Lernende(r)</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Unknown [mol/L]</source>
        <translation>Unbekannte [mol/L]</translation>
    </message>
    <message>
        <source>First answer</source>
        <translation>Erste Antwort</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Letzte Antwort</translation>
    </message>
    <message>
        <source>Deviation [%]</source>
        <translation>Abweichung [%]</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Gezeigt</translation>
    </message>
    <message>
        <source>&amp;Marks by the answer key:</source>
        <translation>&amp;Bewertung nach dem Lösungsschlüssel:</translation>
    </message>
    <message>
        <source>Marks by the answer key</source>
        <translation>Bewertung nach dem Lösungsschlüssel</translation>
    </message>
    <message>
        <source>&amp;Not counted:</source>
        <translation>&amp;Nicht gewertet:</translation>
    </message>
    <message>
        <source>Hand-in</source>
        <translation>Abgabe</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Hand-ins not counted</source>
        <translation>Nicht gewertete Abgaben</translation>
    </message>
    <message>
        <source>Add &amp;hand-ins…</source>
        <translation>&amp;Abgaben hinzufügen…</translation>
    </message>
    <message>
        <source>Add a &amp;folder…</source>
        <translation>&amp;Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>Als CSV &amp;speichern…</translation>
    </message>
    <message>
        <source>Add hand-ins</source>
        <translation>Abgaben hinzufügen</translation>
    </message>
    <message>
        <source>Acidora hand-in</source>
        <translation>Acidora-Abgabe</translation>
    </message>
    <message>
        <source>A folder of hand-ins</source>
        <translation>Ein Ordner mit Abgaben</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>&amp;Not counted: %1</source>
        <translation>&amp;Nicht gewertet: %1</translation>
    </message>
    <message>
        <source>Save the marks</source>
        <translation>Bewertung speichern</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2</source>
        <translation>Die Datei %1 kann nicht gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>TMeasuredWindow</name>
    <message>
        <source>Measured data: choose a run</source>
        <translation>Messwerte: Messreihe wählen</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n runs. &amp;Take:</source>
        <translation>
            <numerusform>Die Datei enthält %n Messreihe. &amp;Übernehmen:</numerusform>
            <numerusform>Die Datei enthält %n Messreihen. &amp;Übernehmen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n points)</source>
        <translation>
            <numerusform>%1 (%n Messpunkt)</numerusform>
            <numerusform>%1 (%n Messpunkte)</numerusform>
        </translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Volume [ml]</source>
        <translation>Volumen [ml]</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Measured points: titrant volume in ml and pH</source>
        <translation>Messpunkte: Volumen der Maßlösung in ml und pH-Wert</translation>
    </message>
    <message>
        <source>Measured data</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Measured &amp;points:</source>
        <translation>&amp;Messpunkte:</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Sa&amp;ve as CSV…</source>
        <translation>Als CSV &amp;speichern…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Results of the views and the fit:</source>
        <translation>&amp;Ergebnisse der Auswertungen und der Anpassung:</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Results of the views and the fit</source>
        <translation>Ergebnisse der Auswertungen und der Anpassung</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>Der eingefügte Text</translation>
    </message>
    <message>
        <source>Open measured data</source>
        <translation>Messwerte öffnen</translation>
    </message>
    <message>
        <source>Measured data (CSV, TSV, text)</source>
        <translation>Messwerte (CSV, TSV, Text)</translation>
    </message>
    <message>
        <source>Tab-separated</source>
        <translation>Tabulatorgetrennt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>Die Tabelle</translation>
    </message>
    <message>
        <source>Save measured data</source>
        <translation>Messwerte speichern</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2</source>
        <translation>Die Datei %1 kann nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Apply draws the points over the titration curve of the main window&apos;s inputs; the results follow.</source>
        <translation>„Übernehmen“ zeichnet die Messpunkte über die Titrationskurve der Eingaben im Hauptfenster; die Ergebnisse folgen.</translation>
    </message>
</context>
<context>
    <name>TTranslations</name>
    <message>
        <source>acidora: the translation for &quot;%1&quot; cannot be loaded; the texts are shown in English.</source>
        <translation>acidora: die Übersetzung für „%1“ kann nicht geladen werden; die Texte werden auf Englisch angezeigt.</translation>
    </message>
</context>
<context>
    <name>TfTitration</name>
    <message>
        <source>The titrant is too dilute: the pH does not pass 7 within %1 ml of titrant. No titration curve can be drawn.</source>
        <translation>Die Maßlösung ist zu verdünnt: Der pH-Wert erreicht 7 nicht innerhalb von %1 ml Maßlösung. Es kann keine Titrationskurve gezeichnet werden.</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titration</translation>
    </message>
    <message>
        <source>Flask to small for actual solution volume</source>
        <translation>Kolben zu klein für das Volumen der Lösung</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>The help page in this language, beside the English one.</extracomment>
        <translation>help_de.html</translation>
    </message>
    <message>
        <source>Chemistry: Titration of a strong acid by a strong base </source>
        <translation>Chemie: Titration einer starken Säure mit einer starken Base </translation>
    </message>
    <message>
        <source>and titration of a strong base by a strong acid.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>und Titration einer starken Base mit einer starken Säure.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Version %1 vom %2</translation>
    </message>
    <message>
        <source>About &quot;%1&quot;</source>
        <translation>Über „%1“</translation>
    </message>
    <message>
        <source>Acid-base titrations</source>
        <translation>Säure-Base-Titrationen</translation>
    </message>
    <message>
        <source>Titration calculation: Strong acid by strong base.</source>
        <translation>Titrationsrechnung: Starke Säure mit starker Base.</translation>
    </message>
    <message>
        <source>Acid:</source>
        <translation>Säure:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Konzentration</translation>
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
        <translation>Base:</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>Total volume</source>
        <translation>Gesamtvolumen</translation>
    </message>
    <message>
        <source>Acid volume</source>
        <translation>Säurevolumen</translation>
    </message>
    <message>
        <source>Base volume</source>
        <translation>Basenvolumen</translation>
    </message>
    <message>
        <source>H+ concentration</source>
        <translation>H+-Konzentration</translation>
    </message>
    <message>
        <source>Mol/L</source>
        <translation>mol/L</translation>
    </message>
    <message>
        <source>OH- concentration</source>
        <translation>OH--Konzentration</translation>
    </message>
    <message>
        <source>Solution pH</source>
        <translation>pH der Lösung</translation>
    </message>
    <message>
        <source>Acid amount</source>
        <translation>Stoffmenge Säure</translation>
    </message>
    <message>
        <source>Mol</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>Base amount</source>
        <translation>Stoffmenge Base</translation>
    </message>
    <message>
        <source>Total H+ amount</source>
        <translation>n(H+) gesamt</translation>
    </message>
    <message>
        <source>Total OH- amount</source>
        <translation>n(OH-) gesamt</translation>
    </message>
    <message>
        <source>Solution pOH</source>
        <translation>pOH der Lösung</translation>
    </message>
    <message>
        <source>Values at titration equilibrium point.</source>
        <translation>Werte am Äquivalenzpunkt der Titration.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>pH calculation</source>
        <translation>pH-Berechnung</translation>
    </message>
    <message>
        <source>Titration curve</source>
        <translation>Titrationskurve</translation>
    </message>
    <message>
        <source>Titration simulation</source>
        <translation>Titrationssimulation</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Strong acid by strong base</source>
        <translation>Starke Säure mit starker Base</translation>
    </message>
    <message>
        <source>Strong base by strong acid</source>
        <translation>Starke Base mit starker Säure</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Concentration (user input)</source>
        <translation>Konzentration (Eingabe)</translation>
    </message>
    <message>
        <source>Equ. pt. volume (user input)</source>
        <translation>Volumen am Äquivalenzpunkt (Eingabe)</translation>
    </message>
    <message>
        <source>Random concentration</source>
        <translation>Zufällige Konzentration</translation>
    </message>
    <message>
        <source>Flask content</source>
        <translation>Kolbengröße</translation>
    </message>
    <message>
        <source>100 ml</source>
        <translation>100 ml</translation>
    </message>
    <message>
        <source>250 ml</source>
        <translation>250 ml</translation>
    </message>
    <message>
        <source>500 ml</source>
        <translation>500 ml</translation>
    </message>
    <message>
        <source>750 ml</source>
        <translation>750 ml</translation>
    </message>
    <message>
        <source>Amounts in mMol</source>
        <translation>Stoffmengen in mmol</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Acidora</translation>
    </message>
    <message>
        <source>pH calculation: Strong acid-base solution.</source>
        <translation>pH-Berechnung: Lösung aus starker Säure und starker Base.</translation>
    </message>
    <message>
        <source>Titration curve: </source>
        <translation>Titrationskurve: </translation>
    </message>
    <message>
        <source>Titration simulation: </source>
        <translation>Titrationssimulation: </translation>
    </message>
    <message>
        <source>Strong acid by strong base.</source>
        <translation>Starke Säure mit starker Base.</translation>
    </message>
    <message>
        <source>Strong base by strong acid.</source>
        <translation>Starke Base mit starker Säure.</translation>
    </message>
    <message>
        <source>Equ. pt. volome</source>
        <translation>Äquivalenzvolumen</translation>
    </message>
    <message>
        <source>mMol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Flask full - Simulation terminated!</source>
        <translation>Kolben voll – Simulation abgebrochen!</translation>
    </message>
    <message>
        <source>Calculates the pH of the mixture</source>
        <translation>Berechnet den pH-Wert der Mischung</translation>
    </message>
    <message>
        <source>Computes and draws the titration curve</source>
        <translation>Berechnet und zeichnet die Titrationskurve</translation>
    </message>
    <message>
        <source>Starts, pauses and resumes the titration simulation</source>
        <translation>Startet die Titrationssimulation, hält sie an und setzt sie fort</translation>
    </message>
    <message>
        <source>Solution in the flask</source>
        <translation>Lösung im Kolben</translation>
    </message>
    <message>
        <source>Titrant in the burette</source>
        <translation>Maßlösung in der Bürette</translation>
    </message>
    <message>
        <source>Hidden: the simulation shows it at the equivalence point</source>
        <translation>Verborgen: Die Simulation zeigt sie am Äquivalenzpunkt</translation>
    </message>
    <message>
        <source>Value at the titration equivalence point</source>
        <translation>Wert am Äquivalenzpunkt der Titration</translation>
    </message>
    <message>
        <source>In the flask</source>
        <translation>Im Kolben</translation>
    </message>
    <message>
        <source>In the burette</source>
        <translation>In der Bürette</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Titration set-up</source>
        <translation>Titrationsaufbau</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Daten speichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Right-click (or press the menu key) to copy, save or print the curve and its data</source>
        <translation>Rechtsklick (oder die Menütaste), um die Kurve und ihre Daten zu kopieren, zu speichern oder zu drucken</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The locale in which dates are written: the printed page&apos;s, the About box&apos;s release date.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The printed page&apos;s date, in QDate::toString&apos;s format.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2</source>
        <translation>Die Datei %1 kann nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>Cannot print to %1.</source>
        <translation>Drucken auf %1 ist nicht möglich.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>The About box&apos;s release date, in QDate::toString&apos;s format; English keeps the ISO form.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>The content could not be made.</source>
        <translation>Der Inhalt konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Cannot print to %1:
%2</source>
        <translation>Drucken auf %1 ist nicht möglich:
%2</translation>
    </message>
    <message>
        <source>The help page cannot be shown: %1</source>
        <translation>Die Hilfeseite kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser by hand:
%1</source>
        <translation>Kein Programm konnte die Hilfeseite öffnen. Öffnen Sie sie selbst in einem Webbrowser:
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
        <translation>Äquivalenzpunkt bei %1 ml Maßlösung erreicht</translation>
    </message>
    <message>
        <source>Equivalence point reached at %1 ml of titrant. Concentration of the solution in the flask: %2 M</source>
        <extracomment>Spoken by a screen reader when a run stops and shows the concentration: %1 the titrant&apos;s volume in ml, %2 the concentration as its field shows it.</extracomment>
        <translation>Äquivalenzpunkt bei %1 ml Maßlösung erreicht. Konzentration der Lösung im Kolben: %2 M</translation>
    </message>
    <message>
        <source>Exercise: find the concentration</source>
        <translation>Übung: Konzentration bestimmen</translation>
    </message>
    <message>
        <source>Your answer: the concentration of the solution in the flask</source>
        <translation>Ihre Antwort: die Konzentration der Lösung im Kolben</translation>
    </message>
    <message>
        <source>Checks your answer</source>
        <translation>Prüft Ihre Antwort</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Antwort zeigen</translation>
    </message>
    <message>
        <source>Exercise: find the concentration of the solution in the flask.</source>
        <translation>Übung: Bestimmen Sie die Konzentration der Lösung im Kolben.</translation>
    </message>
    <message>
        <source>The amounts stay hidden; you answer at the equivalence point.</source>
        <translation>Die Stoffmengen bleiben verborgen; Sie antworten am Äquivalenzpunkt.</translation>
    </message>
    <message>
        <source>Type the concentration of the solution in the flask (M)</source>
        <translation>Geben Sie die Konzentration der Lösung im Kolben ein (mol/L)</translation>
    </message>
    <message>
        <source>and press Check or Enter.</source>
        <translation>und drücken Sie „Prüfen“ oder die Eingabetaste.</translation>
    </message>
    <message>
        <source>Equivalence point reached at %1 ml of titrant. Type the concentration of the solution in the flask and press Check.</source>
        <extracomment>Spoken by a screen reader when an exercise&apos;s run stops: %1 the titrant&apos;s volume in ml.</extracomment>
        <translation>Äquivalenzpunkt bei %1 ml Maßlösung erreicht. Geben Sie die Konzentration der Lösung im Kolben ein und drücken Sie „Prüfen“.</translation>
    </message>
    <message>
        <source>Type the concentration first</source>
        <translation>Geben Sie zuerst die Konzentration ein</translation>
    </message>
    <message>
        <source>The concentration must be greater than 0</source>
        <translation>Die Konzentration muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>The titrant is too dilute: the curve would have to run beyond %1 ml of titrant. No titration curve can be drawn.</source>
        <translation>Die Maßlösung ist zu verdünnt: Die Kurve müsste über %1 ml Maßlösung hinausgehen. Es kann keine Titrationskurve gezeichnet werden.</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Zum Vergleich behalten</translation>
    </message>
    <message>
        <source>Clear kept curves</source>
        <translation>Behaltene Kurven entfernen</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indikator</translation>
    </message>
    <message>
        <source>Mark the equivalence point</source>
        <translation>Äquivalenzpunkt markieren</translation>
    </message>
    <message>
        <source>Indicator:</source>
        <translation>Indikator:</translation>
    </message>
    <message>
        <source>Open set-up…</source>
        <translation>Vorgabe öffnen…</translation>
    </message>
    <message>
        <source>Save set-up…</source>
        <translation>Vorgabe speichern…</translation>
    </message>
    <message>
        <source>Open set-up</source>
        <translation>Vorgabe öffnen</translation>
    </message>
    <message>
        <source>Acidora set-up</source>
        <translation>Acidora-Vorgabe</translation>
    </message>
    <message>
        <source>Acidora set-up, the same unknown for every student</source>
        <translation>Acidora-Vorgabe, für alle Lernenden dieselbe Unbekannte</translation>
    </message>
    <message>
        <source>Acidora set-up, a new unknown at every start</source>
        <translation>Acidora-Vorgabe, bei jedem Start eine neue Unbekannte</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Vorgabe speichern</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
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
        <translation>pH-Berechnung: Schwache Säure und starke Base.</translation>
    </message>
    <message>
        <source>pH calculation: Strong acid and weak base.</source>
        <translation>pH-Berechnung: Starke Säure und schwache Base.</translation>
    </message>
    <message>
        <source>pH calculation: Weak acid and weak base.</source>
        <translation>pH-Berechnung: Schwache Säure und schwache Base.</translation>
    </message>
    <message>
        <source>Weak acid by strong base.</source>
        <translation>Schwache Säure mit starker Base.</translation>
    </message>
    <message>
        <source>Strong base by weak acid.</source>
        <translation>Starke Base mit schwacher Säure.</translation>
    </message>
    <message>
        <source>Strong acid by weak base.</source>
        <translation>Starke Säure mit schwacher Base.</translation>
    </message>
    <message>
        <source>Weak base by strong acid.</source>
        <translation>Schwache Base mit starker Säure.</translation>
    </message>
    <message>
        <source>Weak acid by weak base.</source>
        <translation>Schwache Säure mit schwacher Base.</translation>
    </message>
    <message>
        <source>Weak base by weak acid.</source>
        <translation>Schwache Base mit schwacher Säure.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>pKa of %1</source>
        <translation>pKS von %1</translation>
    </message>
    <message>
        <source>pKb of %1</source>
        <translation>pKB von %1</translation>
    </message>
    <message>
        <source>Half-equivalence volume</source>
        <translation>Volumen am Halbäquivalenzpunkt</translation>
    </message>
    <message>
        <source>pH at half equivalence</source>
        <translation>pH am Halbäquivalenzpunkt</translation>
    </message>
    <message>
        <source>Watch the indicator&apos;s colour and press Pause when it changes.</source>
        <translation>Drücken Sie „Pause“, sobald der Indikator umschlägt.</translation>
    </message>
    <message>
        <source>and press Enter, or Resume to go on titrating.</source>
        <translation>und drücken Sie die Eingabetaste, oder „Weiter“, um weiterzutitrieren.</translation>
    </message>
    <message>
        <source>Paused at %1 ml of titrant. Type the concentration of the solution in the flask and press Enter, or Resume to go on titrating.</source>
        <extracomment>Spoken by a screen reader when the student pauses an exercise by colour: %1 the titrant&apos;s volume in ml.</extracomment>
        <translation>Angehalten bei %1 ml Maßlösung. Geben Sie die Konzentration der Lösung im Kolben ein und drücken Sie die Eingabetaste, oder „Weiter“, um weiterzutitrieren.</translation>
    </message>
    <message>
        <source>The flask is full at %1 ml of titrant. Type the concentration of the solution in the flask and press Check.</source>
        <extracomment>Spoken by a screen reader when an exercise by colour ends at a full flask: %1 the titrant&apos;s volume in ml.</extracomment>
        <translation>Der Kolben ist bei %1 ml Maßlösung voll. Geben Sie die Konzentration der Lösung im Kolben ein und drücken Sie „Prüfen“.</translation>
    </message>
    <message>
        <source>pH meter</source>
        <translation>pH-Meter</translation>
    </message>
    <message>
        <source>Resumes the titration; Enter in the answer field checks your answer</source>
        <translation>Setzt die Titration fort; Enter im Antwortfeld prüft Ihre Antwort</translation>
    </message>
    <message>
        <source>The set-up is not saved: the field &quot;%1&quot; holds &quot;%2&quot;, and may hold only a number from 0 to %3, or nothing.</source>
        <translation>Die Vorgabe wird nicht gespeichert: Das Feld „%1“ enthält „%2“, darf aber nur eine Zahl von 0 bis %3 enthalten oder leer bleiben.</translation>
    </message>
    <message>
        <source>The set-up is not saved: the field &quot;%1&quot; holds &quot;%2&quot;, and may hold only a number above 0 and at most %3, or nothing.</source>
        <translation>Die Vorgabe wird nicht gespeichert: Das Feld „%1“ enthält „%2“, darf aber nur eine Zahl über 0 und höchstens %3 enthalten oder leer bleiben.</translation>
    </message>
    <message>
        <source>This run cannot stop at the equivalence point: a run stops only on a whole millilitre of titrant, and the equivalence volume lies between two, or beyond what the flask holds. The run goes on until the flask is full, and the answer is asked for then.</source>
        <translation>Diese Titration kann nicht am Äquivalenzpunkt anhalten: Sie hält nur bei ganzen Millilitern Maßlösung an, und das Äquivalenzvolumen liegt zwischen zwei davon oder über dem, was der Kolben fasst. Die Titration läuft weiter, bis der Kolben voll ist; erst dann wird die Antwort abgefragt.</translation>
    </message>
    <message>
        <source>The amounts stay hidden; you answer when the flask is full.</source>
        <translation>Die Stoffmengen bleiben verborgen; Sie antworten bei vollem Kolben.</translation>
    </message>
    <message>
        <source>Class code:</source>
        <translation>Klassencode:</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Schüler/in:</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <extracomment>The window&apos;s title while a file of a class set is open: the title, the class code, the student.</extracomment>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>Abgeben…</translation>
    </message>
    <message>
        <source>Set by the lesson: the teacher&apos;s set-up fixes this option.</source>
        <translation>Von der Stunde festgelegt: Die Vorgabe der Lehrkraft bestimmt diese Einstellung.</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Nothing is handed in: %1</source>
        <translation>Nichts wurde abgegeben: %1</translation>
    </message>
    <message>
        <source>Acidora hand-in</source>
        <translation>Acidora-Abgabe</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder %1 already holds %n of the class set&apos;s files: %2. Replace them?</source>
        <translation>
            <numerusform>Der Ordner %1 enthält bereits %n Datei des Klassensatzes: %2. Ersetzen?</numerusform>
            <numerusform>Der Ordner %1 enthält bereits %n Dateien des Klassensatzes: %2. Ersetzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer key: %1, class %2</source>
        <translation>Lösungsschlüssel: %1, Klasse %2</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>Toleranz:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Versuche:</translation>
    </message>
    <message>
        <source>Students:</source>
        <translation>Lernende:</translation>
    </message>
    <message>
        <source>Unknowns</source>
        <translation>Unbekannte</translation>
    </message>
    <message>
        <source>%1 (%2): equivalence volume %3 ml</source>
        <translation>%1 (%2): Äquivalenzvolumen %3 ml</translation>
    </message>
    <message>
        <source>Mark hand-ins: the answer key</source>
        <translation>Abgaben bewerten: der Lösungsschlüssel</translation>
    </message>
    <message>
        <source>Acidora answer key</source>
        <translation>Acidora-Lösungsschlüssel</translation>
    </message>
    <message>
        <source>Mark hand-ins: the hand-ins</source>
        <translation>Abgaben bewerten: die Abgaben</translation>
    </message>
    <message>
        <source>Save a class set…</source>
        <translation>Klassensatz speichern…</translation>
    </message>
    <message>
        <source>Mark hand-ins…</source>
        <translation>Abgaben bewerten…</translation>
    </message>
    <message>
        <source>A class set gives every student an unknown of their own: it is made from a titration simulation with a random concentration, drawn at random for each file.</source>
        <translation>Ein Klassensatz gibt allen Lernenden eine eigene Unbekannte: Er entsteht aus einer Titrationssimulation mit zufälliger Konzentration, die für jede Datei neu gezogen wird.</translation>
    </message>
    <message>
        <source>pH calculation: Polyprotic acid and strong base.</source>
        <translation>pH-Berechnung: Mehrprotonige Säure und starke Base.</translation>
    </message>
    <message>
        <source>Polyprotic acid by strong base.</source>
        <translation>Mehrprotonige Säure mit starker Base.</translation>
    </message>
    <message>
        <source>Strong base by polyprotic acid.</source>
        <translation>Starke Base mit mehrprotoniger Säure.</translation>
    </message>
    <message>
        <source>pH calculation: Polyprotic acid and weak base.</source>
        <translation>pH-Berechnung: Mehrprotonige Säure und schwache Base.</translation>
    </message>
    <message>
        <source>Polyprotic acid by weak base.</source>
        <translation>Mehrprotonige Säure mit schwacher Base.</translation>
    </message>
    <message>
        <source>Weak base by polyprotic acid.</source>
        <translation>Schwache Base mit mehrprotoniger Säure.</translation>
    </message>
    <message>
        <source>pH calculation: Polyprotic acid and polyprotic base.</source>
        <translation>pH-Berechnung: Mehrprotonige Säure und mehrprotonige Base.</translation>
    </message>
    <message>
        <source>Polyprotic acid by polyprotic base.</source>
        <translation>Mehrprotonige Säure mit mehrprotoniger Base.</translation>
    </message>
    <message>
        <source>Polyprotic base by polyprotic acid.</source>
        <translation>Mehrprotonige Base mit mehrprotoniger Säure.</translation>
    </message>
    <message>
        <source>pH calculation: Strong acid and polyprotic base.</source>
        <translation>pH-Berechnung: Starke Säure und mehrprotonige Base.</translation>
    </message>
    <message>
        <source>Strong acid by polyprotic base.</source>
        <translation>Starke Säure mit mehrprotoniger Base.</translation>
    </message>
    <message>
        <source>Polyprotic base by strong acid.</source>
        <translation>Mehrprotonige Base mit starker Säure.</translation>
    </message>
    <message>
        <source>pH calculation: Weak acid and polyprotic base.</source>
        <translation>pH-Berechnung: Schwache Säure und mehrprotonige Base.</translation>
    </message>
    <message>
        <source>Weak acid by polyprotic base.</source>
        <translation>Schwache Säure mit mehrprotoniger Base.</translation>
    </message>
    <message>
        <source>Polyprotic base by weak acid.</source>
        <translation>Mehrprotonige Base mit schwacher Säure.</translation>
    </message>
    <message>
        <source>Show species</source>
        <translation>Teilchenarten zeigen</translation>
    </message>
    <message>
        <source>The share of each species of %1 against the pH, and the mixture&apos;s pH</source>
        <translation>Der Anteil jeder Teilchenart von %1 in Abhängigkeit vom pH-Wert, dazu der pH-Wert der Mischung</translation>
    </message>
    <message>
        <source>%1 and %2 are strong and wholly dissociated: there are no species to show. Choose a weak or polyprotic acid or base.</source>
        <translation>%1 und %2 sind stark und vollständig protolysiert: Es gibt keine Teilchenarten zu zeigen. Dazu eine schwache oder mehrprotonige Säure oder Base wählen.</translation>
    </message>
    <message>
        <source>Measured data…</source>
        <translation>Messwerte…</translation>
    </message>
    <message>
        <source>First derivative</source>
        <translation>Erste Ableitung</translation>
    </message>
    <message>
        <source>Second derivative</source>
        <translation>Zweite Ableitung</translation>
    </message>
    <message>
        <source>Gran plot</source>
        <translation>Gran-Auftragung</translation>
    </message>
    <message>
        <source>Fit to the data</source>
        <translation>An die Messwerte anpassen</translation>
    </message>
    <message>
        <source>Residuals of the fit</source>
        <translation>Residuen der Anpassung</translation>
    </message>
    <message>
        <source>The points are drawn over the next titration curve: type the inputs in the titration curve&apos;s mode and click Curve.</source>
        <translation>Die Messpunkte werden über die nächste Titrationskurve gezeichnet: Geben Sie die Werte in der Betriebsart Titrationskurve ein und klicken Sie auf „Kurve“.</translation>
    </message>
    <message>
        <source>The Gran plot needs a weak acid or base in the flask.</source>
        <translation>Die Gran-Auftragung braucht eine schwache Säure oder Base im Kolben.</translation>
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
        <translation>Residuum [pH]</translation>
    </message>
    <message>
        <source>Measured points:</source>
        <translation>Messpunkte:</translation>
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
            <numerusform>%n Messpunkt</numerusform>
            <numerusform>%n Messpunkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chemistry</name>
    <message>
        <source>All OH- ions combine with H+ ions to give H2O.<byte value="xd"/>
</source>
        <translation>Alle OH--Ionen verbinden sich mit H+-Ionen zu H2O.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>All H+ ions combine with OH- ions to give H2O.<byte value="xd"/>
</source>
        <translation>Alle H+-Ionen verbinden sich mit OH--Ionen zu H2O.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>There are neither H+, nor OH- ions left. The solution is neutral.</source>
        <translation>Es sind weder H+- noch OH--Ionen übrig. Die Lösung ist neutral.</translation>
    </message>
    <message>
        <source>There are %1 Mol of H+ ions left. The solution is acidic.</source>
        <translation>Es bleiben %1 mol H+-Ionen übrig. Die Lösung ist sauer.</translation>
    </message>
    <message>
        <source>There are %1 Mol of OH- ions left. The solution is basic.</source>
        <translation>Es bleiben %1 mol OH--Ionen übrig. Die Lösung ist basisch.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>Acid volume cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Das Volumen der Säure darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Base volume cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Das Volumen der Base darf nicht negativ sein</translation>
    </message>
    <message>
        <source>No acid in the flask</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Keine Säure im Kolben</translation>
    </message>
    <message>
        <source>No base in the flask</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Keine Base im Kolben</translation>
    </message>
    <message>
        <source>Acid concentration cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Die Konzentration der Säure darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Base concentration cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Die Konzentration der Base darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Missing acid concentration</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Die Konzentration der Säure fehlt</translation>
    </message>
    <message>
        <source>Missing base concentration</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Die Konzentration der Base fehlt</translation>
    </message>
    <message>
        <source>Missing base equivalence point volume</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Das Volumen der Base am Äquivalenzpunkt fehlt</translation>
    </message>
    <message>
        <source>Missing acid equivalence point volume</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Das Volumen der Säure am Äquivalenzpunkt fehlt</translation>
    </message>
    <message>
        <source>Acid volume too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Das Volumen der Säure ist zu groß</translation>
    </message>
    <message>
        <source>Base volume too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Das Volumen der Base ist zu groß</translation>
    </message>
    <message>
        <source>Acid concentration too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Die Konzentration der Säure ist zu groß</translation>
    </message>
    <message>
        <source>Base concentration too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>Die Konzentration der Base ist zu groß</translation>
    </message>
    <message>
        <source>None (acid red, base blue)</source>
        <translation>Keiner (Säure rot, Base blau)</translation>
    </message>
    <message>
        <source>Phenolphthalein</source>
        <translation>Phenolphthalein</translation>
    </message>
    <message>
        <source>Bromothymol blue</source>
        <translation>Bromthymolblau</translation>
    </message>
    <message>
        <source>Methyl orange</source>
        <translation>Methylorange</translation>
    </message>
    <message>
        <source>Methyl red</source>
        <translation>Methylrot</translation>
    </message>
    <message>
        <source>Litmus</source>
        <translation>Lackmus</translation>
    </message>
    <message>
        <source>Universal indicator</source>
        <translation>Universalindikator</translation>
    </message>
    <message>
        <source>%1 : 1</source>
        <translation>%1 : 1</translation>
    </message>
    <message>
        <source>1 : %1</source>
        <translation>1 : %1</translation>
    </message>
    <message>
        <source>The solution is acidic.</source>
        <translation>Die Lösung ist sauer.</translation>
    </message>
    <message>
        <source>The solution is basic.</source>
        <translation>Die Lösung ist basisch.</translation>
    </message>
    <message>
        <source>The solution is neutral.</source>
        <translation>Die Lösung ist neutral.</translation>
    </message>
    <message>
        <source>%1 is a weak acid (pKa %2): only part of it gives off H+.</source>
        <translation>%1 (pKS %2): schwache Säure, nur ein Teil gibt H+ ab.</translation>
    </message>
    <message>
        <source>%1 % of it has given off H+. %2</source>
        <translation>%1 % davon haben H+ abgegeben. %2</translation>
    </message>
    <message>
        <source>%1 is a weak base (pKb %2): only part of it takes H+ from water.</source>
        <translation>%1 (pKB %2): schwache Base, nur ein Teil nimmt H+ auf.</translation>
    </message>
    <message>
        <source>%1 % of it has taken H+. %2</source>
        <translation>%1 % davon haben H+ aufgenommen. %2</translation>
    </message>
    <message>
        <source>There is more acid than base.</source>
        <translation>Es ist mehr Säure als Base da.</translation>
    </message>
    <message>
        <source>There is more base than acid.</source>
        <translation>Es ist mehr Base als Säure da.</translation>
    </message>
    <message>
        <source>All the %1 has turned into %2.</source>
        <translation>%1 ist vollständig zu %2 umgesetzt.</translation>
    </message>
    <message>
        <source>Most of the %1 is still there: it sets the pH.</source>
        <translation>%1 liegt noch größtenteils vor und bestimmt den pH.</translation>
    </message>
    <message>
        <source>Buffer (acid : base = %1): pH = pKa = %2.</source>
        <translation>Puffer (Säure : Base = %1): pH = pKS = %2.</translation>
    </message>
    <message>
        <source>Buffer (acid : base = %1): the pH stays near pKa = %2.</source>
        <translation>Puffer (Säure : Base = %1): Der pH bleibt nahe pKS = %2.</translation>
    </message>
    <message>
        <source>Buffer (base : acid = %1): pH = 14 − pKb = %2.</source>
        <translation>Puffer (Base : Säure = %1): pH = 14 − pKB = %2.</translation>
    </message>
    <message>
        <source>Buffer (base : acid = %1): the pH stays near 14 − pKb = %2.</source>
        <translation>Puffer (Base : Säure = %1): Der pH bleibt nahe 14 − pKB = %2.</translation>
    </message>
    <message>
        <source>acetic acid</source>
        <translation>Essigsäure</translation>
    </message>
    <message>
        <source>acetate</source>
        <translation>Acetat</translation>
    </message>
    <message>
        <source>formic acid</source>
        <translation>Ameisensäure</translation>
    </message>
    <message>
        <source>formate</source>
        <translation>Formiat</translation>
    </message>
    <message>
        <source>benzoic acid</source>
        <translation>Benzoesäure</translation>
    </message>
    <message>
        <source>benzoate</source>
        <translation>Benzoat</translation>
    </message>
    <message>
        <source>hydrofluoric acid</source>
        <translation>Flusssäure</translation>
    </message>
    <message>
        <source>fluoride</source>
        <translation>Fluorid</translation>
    </message>
    <message>
        <source>hypochlorous acid</source>
        <translation>hypochlorige Säure</translation>
    </message>
    <message>
        <source>hypochlorite</source>
        <translation>Hypochlorit</translation>
    </message>
    <message>
        <source>ammonia</source>
        <translation>Ammoniak</translation>
    </message>
    <message>
        <source>ammonium</source>
        <translation>Ammonium</translation>
    </message>
    <message>
        <source>methylamine</source>
        <translation>Methylamin</translation>
    </message>
    <message>
        <source>methylammonium</source>
        <translation>Methylammonium</translation>
    </message>
    <message>
        <source>pyridine</source>
        <translation>Pyridin</translation>
    </message>
    <message>
        <source>pyridinium</source>
        <translation>Pyridinium</translation>
    </message>
    <message>
        <source>%1, weak acid, pKa %2</source>
        <translation>%1, schwache Säure, pKS %2</translation>
    </message>
    <message>
        <source>%1, weak base, pKb %2</source>
        <translation>%1, schwache Base, pKB %2</translation>
    </message>
    <message>
        <source>Equivalence point: all the %1 has turned into %2.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short.</extracomment>
        <translation>%1 ist ganz zu %2 umgesetzt: Äquivalenzpunkt.</translation>
    </message>
    <message>
        <source>%1, a weak base, takes H+ from water: the solution is basic.</source>
        <translation>Als schwache Base nimmt %1 H+ auf: Die Lösung ist basisch.</translation>
    </message>
    <message>
        <source>%1, a weak acid, gives H+ to water: the solution is acidic.</source>
        <translation>Als schwache Säure gibt %1 H+ ab: Die Lösung ist sauer.</translation>
    </message>
    <message>
        <source>Only a little %1 is left: the equivalence point is close.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short.</extracomment>
        <translation>Es bleibt nur wenig %1: Der Äquivalenzpunkt ist nahe.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 bytes, at most %3</source>
        <translation>%1 ist zu groß: %2 Byte, höchstens %3</translation>
    </message>
    <message>
        <source>phosphoric acid</source>
        <translation>Phosphorsäure</translation>
    </message>
    <message>
        <source>carbonic acid</source>
        <translation>Kohlensäure</translation>
    </message>
    <message>
        <source>oxalic acid</source>
        <translation>Oxalsäure</translation>
    </message>
    <message>
        <source>citric acid</source>
        <translation>Citronensäure</translation>
    </message>
    <message>
        <source>%1 (2nd proton weak)</source>
        <extracomment>A list item: %1 the formula of sulfuric acid, whose first proton is strong.</extracomment>
        <translation>%1 (2. Proton schwach)</translation>
    </message>
    <message>
        <source>sulfuric acid</source>
        <translation>Schwefelsäure</translation>
    </message>
    <message>
        <source>sodium carbonate</source>
        <translation>Natriumcarbonat</translation>
    </message>
    <message>
        <source>%1 (%2), pKa of %3: %4</source>
        <extracomment>A list item&apos;s tooltip: %1 the base&apos;s name, %2 its ion, %3 its acid&apos;s formula, %4 the acid&apos;s pKa values.</extracomment>
        <translation>%1 (%2), pKS-Werte von %3: %4</translation>
    </message>
    <message>
        <source>%1, first proton strong, pKa₂ %2</source>
        <translation>%1, erstes Proton stark, pKS₂ %2</translation>
    </message>
    <message>
        <source>%1, polyprotic acid, pKa %2</source>
        <translation>%1, mehrprotonige Säure, pKS %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>pale red</source>
        <translation>blassrot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>pale orange</source>
        <translation>blassorange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>blassgelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>blassgrün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>blassblau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>pale violet</source>
        <translation>blassviolett</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>blassrosa</translation>
    </message>
    <message>
        <source>colourless</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>The pH is close to 7.</source>
        <translation>Der pH-Wert liegt nahe bei 7.</translation>
    </message>
    <message>
        <source>There are %1 of H+ ions left. The solution is acidic.</source>
        <extracomment>%1 an amount with its unit, as in &quot;0.5 mmol&quot;.</extracomment>
        <translation>Es bleiben %1 H+-Ionen übrig. Die Lösung ist sauer.</translation>
    </message>
    <message>
        <source>There are %1 of OH- ions left. The solution is basic.</source>
        <translation>Es bleiben %1 OH--Ionen übrig. Die Lösung ist basisch.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An amount in a sentence: %1 the number, %2 its unit (mol, mmol, µmol or nmol).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Both are weak, K = 10^%1: they react only in part (%2 %).</source>
        <extracomment>Both a weak acid and a weak base: %1 log10 of K = Ka Kb / Kw, %2 the share of the smaller amount that has reacted.</extracomment>
        <translation>Beide sind schwach, K = 10^%1: Sie reagieren nur zum Teil (%2 %).</translation>
    </message>
    <message>
        <source>Both are weak, K = 10^%1: they react for the most part (%2 %).</source>
        <translation>Beide sind schwach, K = 10^%1: Sie reagieren größtenteils (%2 %).</translation>
    </message>
    <message>
        <source>Both are weak, K = 10^%1: they react almost completely (%2 %).</source>
        <translation>Beide sind schwach, K = 10^%1: Sie reagieren fast vollständig (%2 %).</translation>
    </message>
    <message>
        <source>Acid and base in equal amounts: the pH is close to 7.</source>
        <translation>Säure und Base in gleicher Stoffmenge: Der pH-Wert liegt nahe bei 7.</translation>
    </message>
    <message>
        <source>Acid and base in equal amounts, yet pH %1: the solution is acidic.</source>
        <translation>Gleiche Stoffmengen, doch pH %1: Die Lösung ist sauer.</translation>
    </message>
    <message>
        <source>Acid and base in equal amounts, yet pH %1: the solution is basic.</source>
        <translation>Gleiche Stoffmengen, doch pH %1: Die Lösung ist basisch.</translation>
    </message>
    <message>
        <source>The OH- ions turn %1 %2 into %3.</source>
        <extracomment>%1 an amount with its unit, %2 &quot;of&quot; and the weak partner&apos;s name as after an amount, %3 its conjugate.</extracomment>
        <translation>Die OH--Ionen setzen %1 %2 zu %3 um.</translation>
    </message>
    <message>
        <source>The H+ ions turn %1 %2 into %3.</source>
        <translation>Die H+-Ionen setzen %1 %2 zu %3 um.</translation>
    </message>
    <message>
        <source>Buffer 1 : 1, yet pH %1 ≠ pKa = %2: the solution is too dilute.</source>
        <translation>Puffer 1 : 1, doch pH %1 ≠ pKS = %2: Lösung zu verdünnt.</translation>
    </message>
    <message>
        <source>Buffer 1 : 1, yet pH %1 ≠ 14 − pKb = %2: the solution is too dilute.</source>
        <translation>Puffer 1 : 1, doch pH %1 ≠ 14 − pKB = %2: Lösung zu verdünnt.</translation>
    </message>
    <message>
        <source>of acetic acid</source>
        <translation>Essigsäure</translation>
    </message>
    <message>
        <source>of formic acid</source>
        <translation>Ameisensäure</translation>
    </message>
    <message>
        <source>of benzoic acid</source>
        <translation>Benzoesäure</translation>
    </message>
    <message>
        <source>of hydrofluoric acid</source>
        <translation>Flusssäure</translation>
    </message>
    <message>
        <source>of hypochlorous acid</source>
        <translation>hypochlorige Säure</translation>
    </message>
    <message>
        <source>of ammonia</source>
        <translation>Ammoniak</translation>
    </message>
    <message>
        <source>of methylamine</source>
        <translation>Methylamin</translation>
    </message>
    <message>
        <source>of pyridine</source>
        <translation>Pyridin</translation>
    </message>
    <message>
        <source>%1 is a base: it takes up to %2 H+ per unit.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short. %1 the base&apos;s formula, %2 how many H+ it takes up per unit.</extracomment>
        <translation>%1 ist eine Base: Je Formeleinheit nimmt sie bis zu %2 H+ auf.</translation>
    </message>
    <message>
        <source>%1 gives off its first H+ fully, its second only in part.</source>
        <translation>%1 gibt das erste H+ vollständig ab, das zweite nur zum Teil.</translation>
    </message>
    <message>
        <source>%1 gives off its %2 H+ one at a time.</source>
        <extracomment>%1 the acid&apos;s formula, %2 how many H+ it can give off per unit.</extracomment>
        <translation>%1 gibt die %2 H+ nacheinander ab.</translation>
    </message>
    <message>
        <source>%1 has given all %2 of its H+ to the base.</source>
        <translation>%1 hat alle %2 H+ an die Base abgegeben.</translation>
    </message>
    <message>
        <source>%1 has taken up all %2 H+ it can take.</source>
        <translation>%1 hat alle %2 möglichen H+ aufgenommen.</translation>
    </message>
    <message>
        <source>%1 has given %2 of its %3 H+ to the base.</source>
        <extracomment>%1 the formula, %2 how many H+ per unit (a decimal), %3 all it can give off or take up.</extracomment>
        <translation>%1 hat %2 von %3 H+ an die Base abgegeben.</translation>
    </message>
    <message>
        <source>%1 has taken up %2 of its %3 H+ from the acid.</source>
        <translation>%1 hat %2 von %3 möglichen H+ von der Säure aufgenommen.</translation>
    </message>
    <message>
        <source>%1 and %2 in equal amounts: pH = pKa%3 = %4.</source>
        <extracomment>A line of the explanation box: %1 and %2 two species, %3 the step&apos;s number as a subscript digit (pKa₂), %4 the pKa.</extracomment>
        <translation>%1 und %2 zu gleichen Teilen: pH = pKS%3 = %4.</translation>
    </message>
    <message>
        <source>%1 : %2 = %3: the pH, %4, lies below pKa%5 = %6.</source>
        <extracomment>%1 : %2 two species, %3 their ratio (&quot;3 : 1&quot;), %4 the pH, %5 the step&apos;s number as a subscript digit, %6 the pKa.</extracomment>
        <translation>%1 : %2 = %3: Der pH-Wert %4 liegt unter pKS%5 = %6.</translation>
    </message>
    <message>
        <source>%1 : %2 = %3: the pH, %4, lies above pKa%5 = %6.</source>
        <translation>%1 : %2 = %3: Der pH-Wert %4 liegt über pKS%5 = %6.</translation>
    </message>
    <message>
        <source>Mostly %1 (%2 %). %3</source>
        <extracomment>%1 a species, %2 its share in per cent, %3 &quot;The solution is acidic.&quot; or the like.</extracomment>
        <translation>Überwiegend %1 (%2 %). %3</translation>
    </message>
    <message>
        <source>Both partners are weak: the pH follows from all their species.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short.</extracomment>
        <translation>Beide sind schwach: Der pH-Wert ergibt sich aus allen Teilchenarten.</translation>
    </message>
</context>
<context>
    <name>curve</name>
    <message>
        <source>Titration of %1 ml of %2 %3M by %4 %5M</source>
        <translation>Titration von %1 ml %2 (%3 mol/L) mit %4 (%5 mol/L)</translation>
    </message>
    <message>
        <source>Titration of %1 ml of %2 by %3 %4 M</source>
        <translation>Titration von %1 ml %2 mit %3 (%4 mol/L)</translation>
    </message>
    <message>
        <source>No point between pH 0 and 14 as %1 is added</source>
        <translation>Kein Punkt zwischen pH 0 und 14, während %1 zugegeben wird</translation>
    </message>
    <message>
        <source>One point between pH 0 and 14: pH %1 at %2 ml of %3</source>
        <translation>Ein Punkt zwischen pH 0 und 14: pH %1 bei %2 ml %3</translation>
    </message>
    <message>
        <source>pH from %1 to %2 as %3 is added</source>
        <translation>pH von %1 bis %2, während %3 zugegeben wird</translation>
    </message>
    <message>
        <source>; equivalence at %1 ml</source>
        <translation>; Äquivalenzpunkt bei %1 ml</translation>
    </message>
    <message>
        <source>Volume of %1 added [ml]</source>
        <translation>Zugegebenes Volumen an %1 in ml</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>%1 %2 M by %3 %4 M</source>
        <translation>%1 (%2 mol/L) mit %3 (%4 mol/L)</translation>
    </message>
    <message>
        <source>kept for comparison: %1</source>
        <translation>zum Vergleich behalten: %1</translation>
    </message>
    <message>
        <source>; pH %1 at the equivalence</source>
        <translation>; pH %1 am Äquivalenzpunkt</translation>
    </message>
    <message>
        <source>%1 ml, pH %2</source>
        <extracomment>The equivalence point&apos;s label on the plot: %1 the titrant&apos;s volume in ml, %2 the pH.</extracomment>
        <translation>%1 ml, pH %2</translation>
    </message>
    <message>
        <source>%1 ml, pH = pKa = %2</source>
        <translation>%1 ml, pH = pKS = %2</translation>
    </message>
    <message>
        <source>; band of %1 from pH %2 to %3</source>
        <extracomment>After the curve&apos;s description: %1 the indicator, %2 and %3 its range&apos;s ends.</extracomment>
        <translation>; Umschlagbereich von %1 (pH %2 bis %3)</translation>
    </message>
    <message>
        <source>: the jump at the equivalence point, pH %1 to %2, passes through all of it</source>
        <translation>: der Sprung am Äquivalenzpunkt, pH %1 bis %2, durchläuft ihn ganz</translation>
    </message>
    <message>
        <source>: the jump at the equivalence point, pH %1 to %2, passes through only part of it</source>
        <translation>: der Sprung am Äquivalenzpunkt, pH %1 bis %2, durchläuft ihn nur zum Teil</translation>
    </message>
    <message>
        <source>: the jump at the equivalence point, pH %1 to %2, does not pass through it</source>
        <translation>: der Sprung am Äquivalenzpunkt, pH %1 bis %2, erreicht ihn nicht</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2: pH = 14 − pKb = %3</source>
        <translation>; Halbäquivalenzpunkt bei %1 ml, pH %2: pH = 14 − pKB = %3</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2: pH = pKa = %3</source>
        <translation>; Halbäquivalenzpunkt bei %1 ml, pH %2: pH = pKS = %3</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not 14 − pKb = %3: too dilute for pH = 14 − pKb</source>
        <translation>; Halbäquivalenzpunkt bei %1 ml, pH %2, nicht 14 − pKB = %3: zu verdünnt für pH = 14 − pKB</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not pKa %3: too dilute for pH = pKa</source>
        <translation>; Halbäquivalenzpunkt bei %1 ml, pH %2, nicht pKS %3: zu verdünnt für pH = pKS</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not 14 − pKb = %3: both partners weak</source>
        <translation>; Halbäquivalenzpunkt bei %1 ml, pH %2, nicht 14 − pKB = %3: beide schwach</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not pKa %3: both partners weak</source>
        <translation>; Halbäquivalenzpunkt bei %1 ml, pH %2, nicht pKS %3: beide schwach</translation>
    </message>
    <message>
        <source>%1 ml, pH = 14 − pKb = %2</source>
        <extracomment>The half-equivalence point&apos;s label on the plot, where the pH equals the weak acid&apos;s pKa: %1 the titrant&apos;s volume in ml, %2 the pH.</extracomment>
        <translation>%1 ml, pH = 14 − pKB = %2</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ 14 − pKb = %3: too dilute</source>
        <extracomment>The half-equivalence point&apos;s label where the pH is not the pKa: %1 the volume in ml, %2 the pH, %3 the pKa.</extracomment>
        <translation>%1 ml, pH %2 ≠ 14 − pKB = %3: zu verdünnt</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ pKa %3: too dilute</source>
        <translation>%1 ml, pH %2 ≠ pKS %3: zu verdünnt</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ 14 − pKb = %3: both partners weak</source>
        <translation>%1 ml, pH %2 ≠ 14 − pKB = %3: beide schwach</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ pKa %3: both partners weak</source>
        <translation>%1 ml, pH %2 ≠ pKS %3: beide schwach</translation>
    </message>
    <message>
        <source>%1 ml, pH = pKa%2 = %3</source>
        <extracomment>A half-equivalence point&apos;s label on the plot: %1 the volume in ml, %2 the pKa&apos;s number as a subscript digit (pKa₂), %3 the pH.</extracomment>
        <translation>%1 ml, pH = pKS%2 = %3</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ pKa%3 %4</source>
        <extracomment>%1 the volume in ml, %2 the pH, %3 the pKa&apos;s number as a subscript digit, %4 the pKa.</extracomment>
        <translation>%1 ml, pH %2 ≠ pKS%3 %4</translation>
    </message>
    <message>
        <source>; equivalence point at %1 ml, pH %2</source>
        <translation>; Äquivalenzpunkt bei %1 ml, pH %2</translation>
    </message>
    <message>
        <source>; at %1 ml the steps merge: no equivalence point marked</source>
        <translation>; bei %1 ml verschmelzen die Stufen: kein Äquivalenzpunkt markiert</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2: pH = pKa%3</source>
        <translation>; Halbäquivalenzpunkt bei %1 ml, pH %2: pH = pKS%3</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not pKa%3 %4</source>
        <translation>; Halbäquivalenzpunkt bei %1 ml, pH %2, nicht pKS%3 %4</translation>
    </message>
    <message>
        <source>fraction</source>
        <extracomment>The species diagram&apos;s vertical axis: the share of each species, from 0 to 1.</extracomment>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Species of %1 from pH 0 to 14: %2</source>
        <extracomment>For a screen reader: %1 the acid or base, %2 its species.</extracomment>
        <translation>Teilchenarten von %1 von pH 0 bis 14: %2</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <extracomment>A species and its share in per cent: &quot;H₂PO₄⁻ 50 %&quot;.</extracomment>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>; at pH %1: %2</source>
        <extracomment>After the species: %1 the mixture&apos;s pH, %2 the species that the mixture holds most of.</extracomment>
        <translation>; bei pH %1: %2</translation>
    </message>
    <message>
        <source>Species of %1 against pH</source>
        <translation>Teilchenarten von %1 in Abhängigkeit vom pH-Wert</translation>
    </message>
</context>
<context>
    <name>datafile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>measured</name>
    <message>
        <source>At least %1 points of different volumes are needed; the data have %2</source>
        <translation>Es werden mindestens %1 Messpunkte mit verschiedenen Volumina gebraucht; die Daten haben %2</translation>
    </message>
    <message>
        <source>No equivalence point in the data</source>
        <translation>Kein Äquivalenzpunkt in den Daten</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: &quot;%4&quot; is not a number</source>
        <translation>%1, Zeile %2, Spalte %3: „%4“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: the volume %4 is negative</source>
        <translation>%1, Zeile %2, Spalte %3: Das Volumen %4 ist negativ</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: the pH %4 lies outside %5 to %6</source>
        <translation>%1, Zeile %2, Spalte %3: Der pH-Wert %4 liegt außerhalb von %5 bis %6</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: a pH without its volume</source>
        <translation>%1, Zeile %2, Spalte %3: ein pH-Wert ohne sein Volumen</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: the volume is less than on line %4; the points are sorted by volume</source>
        <translation>%1, Zeile %2, Spalte %3: Das Volumen ist kleiner als in Zeile %4; die Messpunkte werden nach dem Volumen geordnet</translation>
    </message>
    <message>
        <source>%1, lines %2 and %3, column %4: the same volume with different pH values; both points are kept</source>
        <translation>%1, Zeilen %2 und %3, Spalte %4: dasselbe Volumen mit verschiedenen pH-Werten; beide Messpunkte bleiben erhalten</translation>
    </message>
    <message>
        <source>%1, line %2: a control character; this is no text but a binary file</source>
        <translation>%1, Zeile %2: ein Steuerzeichen; das ist kein Text, sondern eine Binärdatei</translation>
    </message>
    <message>
        <source>%1: no line holds a volume and a pH, as numbers separated by a tab, &quot;;&quot; or &quot;,&quot;</source>
        <translation>%1: Keine Zeile enthält ein Volumen und einen pH-Wert als Zahlen, getrennt durch Tabulator, „;“ oder „,“</translation>
    </message>
    <message>
        <source>%1, line %2: no column of volumes is named (a header such as &quot;Volume (mL)&quot;)</source>
        <translation>%1, Zeile %2: Keine Spalte ist als Volumen benannt (eine Überschrift wie „Volumen (mL)“)</translation>
    </message>
    <message>
        <source>%1, line %2: no pH column is named (a header such as &quot;pH&quot;)</source>
        <translation>%1, Zeile %2: Keine Spalte ist als pH-Wert benannt (eine Überschrift wie „pH“)</translation>
    </message>
    <message>
        <source>%1, line %2: more than %3 rows of data</source>
        <translation>%1, Zeile %2: mehr als %3 Datenzeilen</translation>
    </message>
    <message>
        <source>The Gran plot needs at least %1 points from %2% to %3% of the equivalence volume; the data have %4</source>
        <translation>Die Gran-Auftragung braucht mindestens %1 Messpunkte zwischen %2 % und %3 % des Äquivalenzvolumens; die Daten haben %4</translation>
    </message>
    <message>
        <source>The measured points do not determine the fitted values</source>
        <translation>Die Messpunkte legen die angepassten Werte nicht fest</translation>
    </message>
    <message>
        <source>The fit does not converge: no curve of the set-up meets the points</source>
        <translation>Die Anpassung konvergiert nicht: Keine Kurve dieses Versuchsaufbaus trifft die Messpunkte</translation>
    </message>
    <message>
        <source>The fitted concentration ran to ten times the equivalence volume&apos;s, or to a tenth of it: the data do not match the set-up</source>
        <translation>Die angepasste Konzentration erreicht das Zehnfache des Werts aus dem Äquivalenzvolumen oder ein Zehntel davon: Die Daten passen nicht zum Versuchsaufbau</translation>
    </message>
    <message>
        <source>The fitted pKa ran to the end of the pH scale: the data do not fix it</source>
        <translation>Der angepasste pKS-Wert erreicht das Ende der pH-Skala: Die Daten legen ihn nicht fest</translation>
    </message>
    <message>
        <source>The fitted pKb ran to the end of the pH scale: the data do not fix it</source>
        <translation>Der angepasste pKB-Wert erreicht das Ende der pH-Skala: Die Daten legen ihn nicht fest</translation>
    </message>
    <message>
        <source>The fit needs a volume in the flask and a titrant&apos;s concentration above 0</source>
        <translation>Die Anpassung braucht ein Volumen im Kolben und eine Konzentration der Maßlösung über 0</translation>
    </message>
    <message>
        <source>Every point needs a volume of 0 ml or more and a pH</source>
        <translation>Jeder Messpunkt braucht ein Volumen von 0 ml oder mehr und einen pH-Wert</translation>
    </message>
    <message>
        <source>The measured pH falls, but the base added to the acid raises it: check which is in the flask</source>
        <translation>Der gemessene pH-Wert sinkt, aber die zur Säure gegebene Base erhöht ihn: Prüfen Sie, was im Kolben ist</translation>
    </message>
    <message>
        <source>The measured pH rises, but the acid added to the base lowers it: check which is in the flask</source>
        <translation>Der gemessene pH-Wert steigt, aber die zur Base gegebene Säure senkt ihn: Prüfen Sie, was im Kolben ist</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: &quot;%4&quot; is not a number</source>
        <translation>%1, Zeile %2, Spalte %3: „%4“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: the volume %4 is negative</source>
        <translation>%1, Zeile %2, Spalte %3: Das Volumen %4 ist negativ</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: the pH %4 lies outside %5 to %6</source>
        <translation>%1, Zeile %2, Spalte %3: Der pH-Wert %4 liegt außerhalb von %5 bis %6</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: a pH without its volume</source>
        <translation>%1, Zeile %2, Spalte %3: ein pH-Wert ohne sein Volumen</translation>
    </message>
    <message>
        <source>%1, row %2: more than %3 rows of data</source>
        <translation>%1, Zeile %2: mehr als %3 Datenzeilen</translation>
    </message>
    <message>
        <source>%1: no row holds a volume and a pH</source>
        <translation>%1: Keine Zeile enthält ein Volumen und einen pH-Wert</translation>
    </message>
    <message>
        <source>%1, equivalence point %2:</source>
        <translation>%1, Äquivalenzpunkt %2:</translation>
    </message>
    <message>
        <source>%1, equivalence volume:</source>
        <translation>%1, Äquivalenzvolumen:</translation>
    </message>
    <message>
        <source>  the analyte&apos;s concentration:</source>
        <translation>  Konzentration der Probelösung:</translation>
    </message>
    <message>
        <source>First derivative</source>
        <translation>Erste Ableitung</translation>
    </message>
    <message>
        <source>Second derivative</source>
        <translation>Zweite Ableitung</translation>
    </message>
    <message>
        <source>Gran plot</source>
        <translation>Gran-Auftragung</translation>
    </message>
    <message>
        <source>Fit to the data:</source>
        <translation>Anpassung an die Messwerte:</translation>
    </message>
    <message>
        <source>Fit, the analyte&apos;s concentration:</source>
        <translation>Anpassung, Konzentration der Probelösung:</translation>
    </message>
    <message>
        <source>Fit, pKb:</source>
        <translation>Anpassung, pKB:</translation>
    </message>
    <message>
        <source>Fit, pKa:</source>
        <translation>Anpassung, pKS:</translation>
    </message>
    <message>
        <source>Fit, RMS deviation:</source>
        <translation>Anpassung, mittlere Abweichung (RMS):</translation>
    </message>
    <message>
        <source>Volume [ml]</source>
        <translation>Volumen [ml]</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Fitted pH</source>
        <translation>Angepasster pH-Wert</translation>
    </message>
    <message>
        <source>Residual [pH]</source>
        <translation>Residuum [pH]</translation>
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
        <translation>acidora: unbekannte Option „%1“; Start ohne diese Option</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>acidora: &quot;%1&quot; ignored: one set-up at a time</source>
        <translation>acidora: „%1“ wird übergangen: nur eine Vorgabe auf einmal</translation>
    </message>
    <message>
        <source>Usage: acidora [option]... [[--] FILE.acidora]</source>
        <translation>Aufruf: acidora [Option]... [[--] FILE.acidora]</translation>
    </message>
    <message>
        <source>Titration of an acid by a base, and of a base by an acid, each strong or weak.</source>
        <translation>Titration einer Säure mit einer Base und einer Base mit einer Säure, jeweils stark oder schwach.</translation>
    </message>
    <message>
        <source>choose the language of the window (by default the desktop&apos;s)</source>
        <translation>die Sprache des Fensters wählen (ohne die Option die des Desktops)</translation>
    </message>
    <message>
        <source>set the window&apos;s scale, a number from %1 to %2 (by default fitted to the screen; at most the largest that fits)</source>
        <translation>den Maßstab des Fensters festlegen, eine Zahl von %1 bis %2 (ohne die Option an den Bildschirm angepasst; höchstens der größte, der auf den Bildschirm passt)</translation>
    </message>
    <message>
        <source>open this lesson set-up (one at a time)</source>
        <translation>diese Unterrichtsvorgabe öffnen (eine auf einmal)</translation>
    </message>
    <message>
        <source>end the options: a set-up named after it may begin with &quot;-&quot;</source>
        <translation>die Optionen beenden: eine danach genannte Vorgabe darf mit „-“ beginnen</translation>
    </message>
    <message>
        <source>acidora: --mark cannot be given with --class-set, --students, --names or --out</source>
        <translation>acidora: --mark kann nicht zusammen mit --class-set, --students, --names oder --out angegeben werden</translation>
    </message>
    <message>
        <source>acidora: --mark needs the answer key, a file</source>
        <translation>acidora: --mark braucht den Lösungsschlüssel, eine Datei</translation>
    </message>
    <message>
        <source>acidora: --mark needs the hand-ins after the answer key: files, or folders of them</source>
        <translation>acidora: --mark braucht nach dem Lösungsschlüssel die Abgaben: Dateien oder Ordner mit ihnen</translation>
    </message>
    <message>
        <source>acidora: --class-set needs the lesson, a set-up file</source>
        <translation>acidora: --class-set braucht die Unterrichtsvorgabe, eine Vorgabedatei</translation>
    </message>
    <message>
        <source>acidora: --students and --names cannot be given together</source>
        <translation>acidora: --students und --names können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>acidora: --class-set needs --students N or --names FILE</source>
        <translation>acidora: --class-set braucht --students N oder --names FILE</translation>
    </message>
    <message>
        <source>acidora: --students &quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>acidora: --students „%1“ ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>acidora: --class-set needs --out FOLDER, the folder to write into</source>
        <translation>acidora: --class-set braucht --out FOLDER, den Ordner, in den geschrieben wird</translation>
    </message>
    <message>
        <source>acidora: &quot;%1&quot; is not taken with --class-set</source>
        <translation>acidora: „%1“ wird mit --class-set nicht angenommen</translation>
    </message>
    <message>
        <source>acidora: unknown option &quot;%1&quot;</source>
        <translation>acidora: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>write a class set from this lesson set-up, without the window: a set-up for every student, each with an unknown of its own, and %1 beside them</source>
        <translation>einen Klassensatz aus dieser Unterrichtsvorgabe schreiben, ohne Fenster: eine Vorgabe je Schüler/in, jede mit eigener Unbekannter, und %1 daneben</translation>
    </message>
    <message>
        <source>make the class set for N students, from 1 to %1</source>
        <translation>den Klassensatz für N Schülerinnen und Schüler anlegen, 1 bis %1</translation>
    </message>
    <message>
        <source>make the class set for the students named in this file, one a line</source>
        <translation>den Klassensatz für die in dieser Datei genannten Schülerinnen und Schüler anlegen, ein Name je Zeile</translation>
    </message>
    <message>
        <source>write the class set into this folder; refuse if any of its files is there already</source>
        <translation>den Klassensatz in diesen Ordner schreiben; ablehnen, wenn eine seiner Dateien schon dort liegt</translation>
    </message>
    <message>
        <source>mark the hand-ins named after it (files, or folders of them) against this answer key, without the window, and print the table as CSV</source>
        <translation>die danach genannten Abgaben (Dateien oder Ordner mit ihnen) nach diesem Lösungsschlüssel bewerten, ohne Fenster, und die Tabelle als CSV ausgeben</translation>
    </message>
    <message>
        <source>A class set and its marking, without the window:</source>
        <translation>Ein Klassensatz und seine Bewertung, ohne Fenster:</translation>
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
        <translation>%1 ist kein Ordner; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 is there already; from the command line a class set never replaces a file, so nothing was written.</source>
        <translation>%1 ist schon vorhanden; von der Befehlszeile aus ersetzt ein Klassensatz nie eine Datei, also wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>acidora: %1 does not count: %2</source>
        <translation>acidora: %1 zählt nicht: %2</translation>
    </message>
</context>
<context>
    <name>savefile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket, which is never replaced.</source>
        <translation>Es ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket, und wird nie ersetzt.</translation>
    </message>
</context>
<context>
    <name>simulation</name>
    <message>
        <source>%1, line %2: the %3 &quot;%4&quot; is not an integer</source>
        <translation>%1, Zeile %2: Der Wert „%4“ für %3 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1, line %2: more than %3 rows</source>
        <translation>%1, Zeile %2: mehr als %3 Zeilen</translation>
    </message>
    <message>
        <source>left</source>
        <translation>den linken Rand</translation>
    </message>
    <message>
        <source>width</source>
        <translation>die Breite</translation>
    </message>
    <message>
        <source>%1, line %2: the width %3 is negative</source>
        <translation>%1, Zeile %2: Die Breite %3 ist negativ</translation>
    </message>
    <message>
        <source>green: pH not yet known</source>
        <translation>grün: pH-Wert noch unbekannt</translation>
    </message>
    <message>
        <source>red: acidic</source>
        <translation>rot: sauer</translation>
    </message>
    <message>
        <source>blue: basic</source>
        <translation>blau: basisch</translation>
    </message>
    <message>
        <source>magenta: neutral</source>
        <translation>magenta: neutral</translation>
    </message>
    <message>
        <source>Flask, %1 ml</source>
        <translation>Kolben, %1 ml</translation>
    </message>
    <message>
        <source>Too small for %1 ml of solution, shown empty</source>
        <translation>Zu klein für %1 ml Lösung, leer dargestellt</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Holds %1 ml</source>
        <translation>Enthält %1 ml</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1, line %2: a line ends in CR alone; lines end in LF or CR LF</source>
        <translation>%1, Zeile %2: Eine Zeile endet mit CR allein; Zeilen enden mit LF oder CR LF</translation>
    </message>
    <message>
        <source>%1: %2 rows expected, %3 found</source>
        <translation>%1: %2 Zeilen erwartet, %3 gefunden</translation>
    </message>
    <message>
        <source>%1: every width is 0, so the flask never shows liquid</source>
        <translation>%1: Alle Breiten sind 0, daher zeigt der Kolben nie Flüssigkeit</translation>
    </message>
    <message>
        <source>Right! The concentration is %1 M; your answer %2 M is %3% off.</source>
        <extracomment>%1 the hidden concentration, %2 the student&apos;s answer, %3 the deviation in per cent.</extracomment>
        <translation>Richtig! Die Konzentration ist %1 mol/L; Ihre Antwort %2 mol/L weicht um %3 % ab.</translation>
    </message>
    <message>
        <source>No tries left. The concentration is %1 M; your last answer: %2 M (%3%).</source>
        <extracomment>%1 the hidden concentration, %2 the student&apos;s last answer, %3 its deviation in per cent.</extracomment>
        <translation>Keine Versuche mehr. Die Konzentration ist %1 mol/L; Ihre letzte Antwort: %2 mol/L (%3 %).</translation>
    </message>
    <message>
        <source>The concentration is %1 M; you gave no answer.</source>
        <translation>Die Konzentration ist %1 mol/L; Sie haben nicht geantwortet.</translation>
    </message>
    <message>
        <source>The concentration is %1 M; your last answer: %2 M.</source>
        <translation>Die Konzentration ist %1 mol/L; Ihre letzte Antwort: %2 mol/L.</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>Antwort gezeigt</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>no tries left</source>
        <translation>keine Versuche mehr</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>eines von %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or a whole number from %2 to %3</source>
        <translation>„%1“ oder eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: set-up format %4 is newer than this Acidora reads (format %5)</source>
        <translation>%1, Zeile %2, Schlüssel „%3“: Vorgabeformat %4 ist neuer, als dieses Acidora lesen kann (Format %5)</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: &quot;%4&quot; is not in the list (%5)</source>
        <translation>%1, Zeile %2, Schlüssel „%3“: „%4“ steht nicht in der Liste (%5)</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: &quot;%4&quot; is not allowed; it must be %5</source>
        <translation>%1, Zeile %2, Schlüssel „%3“: „%4“ ist nicht erlaubt; es muss %5 sein</translation>
    </message>
    <message>
        <source>%1, line %2: not an Acidora set-up; a set-up begins with &quot;%3&quot;</source>
        <translation>%1, Zeile %2: keine Acidora-Vorgabe; eine Vorgabe beginnt mit „%3“</translation>
    </message>
    <message>
        <source>%1, line %2: not &quot;key = value&quot;</source>
        <translation>%1, Zeile %2: nicht „Schlüssel = Wert“</translation>
    </message>
    <message>
        <source>%1, line %2: the key &quot;%3&quot; is given twice (first on line %4)</source>
        <translation>%1, Zeile %2: Der Schlüssel „%3“ steht zweimal da (zuerst in Zeile %4)</translation>
    </message>
    <message>
        <source>%1: not an Acidora set-up; a set-up begins with &quot;%2&quot;</source>
        <translation>%1: keine Acidora-Vorgabe; eine Vorgabe beginnt mit „%2“</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; is missing</source>
        <translation>%1: Der Schlüssel „%2“ fehlt</translation>
    </message>
    <message>
        <source>Not yet: more than %1% off. Tries left: %2.</source>
        <extracomment>%1 the tolerance in per cent, %2 the tries left.</extracomment>
        <translation>Noch nicht: mehr als %1 % Abweichung. Verbleibende Versuche: %2.</translation>
    </message>
    <message>
        <source>Write the concentration with a decimal comma: %1 instead of %2</source>
        <extracomment>%1 the answer as it should be typed, %2 as it was.</extracomment>
        <translation>Schreiben Sie die Konzentration mit Dezimalkomma: %1 statt %2</translation>
    </message>
    <message>
        <source>Write the concentration with a decimal point: %1 instead of %2</source>
        <extracomment>%1 the answer as it should be typed, %2 as it was.</extracomment>
        <translation>Schreiben Sie die Konzentration mit Dezimalpunkt: %1 statt %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Type the concentration in mol/L, for example %2</source>
        <extracomment>%1 the text typed, %2 an example written with the region&apos;s decimal separator.</extracomment>
        <translation>„%1“ ist keine Zahl. Geben Sie die Konzentration in mol/L ein, zum Beispiel %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2 written with &quot;.&quot;, or nothing</source>
        <translation>eine Zahl von %1 bis %2 mit „.“ oder nichts</translation>
    </message>
    <message>
        <source>a number above %1 and at most %2 written with &quot;.&quot;, or nothing</source>
        <translation>eine Zahl über %1 und höchstens %2 mit „.“ oder nichts</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>%1, line %2: unknown key &quot;%3&quot; — did you mean &quot;%4&quot;?</source>
        <translation>%1, Zeile %2: unbekannter Schlüssel „%3“ – ist „%4“ gemeint?</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; is missing; is &quot;%3&quot; on line %4 meant to be it?</source>
        <translation>%1: Der Schlüssel „%2“ fehlt; soll „%3“ in Zeile %4 dieser Schlüssel sein?</translation>
    </message>
    <message>
        <source>%1 to %2 of the letters and digits %3, or nothing</source>
        <translation>%1 bis %2 der Buchstaben und Ziffern %3 oder nichts</translation>
    </message>
    <message>
        <source>a name of at most %1 characters without &quot;/&quot;, &quot;\&quot;, &quot;:&quot; or a control character, or nothing</source>
        <translation>ein Name aus höchstens %1 Zeichen ohne „/“, „\“, „:“ und Steuerzeichen oder nichts</translation>
    </message>
    <message>
        <source>%1: This set-up was changed after it was saved.</source>
        <translation>%1: Diese Vorgabe wurde nach dem Speichern geändert.</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: format %4 is newer than this Acidora reads (format %5)</source>
        <translation>%1, Zeile %2, Schlüssel „%3“: Format %4 ist neuer, als dieses Acidora lesen kann (Format %5)</translation>
    </message>
    <message>
        <source>%1, line %2: the file ends in the middle of a line; it was cut short</source>
        <translation>%1, Zeile %2: Die Datei endet mitten in einer Zeile; sie wurde abgeschnitten</translation>
    </message>
    <message>
        <source>%1, line %2: %3; it begins with &quot;%4 = %5&quot;</source>
        <translation>%1, Zeile %2: %3; sie beginnt mit „%4 = %5“</translation>
    </message>
    <message>
        <source>%1, line %2: a line after the check, which is the last</source>
        <translation>%1, Zeile %2: eine Zeile nach der Prüfsumme, die die letzte ist</translation>
    </message>
    <message>
        <source>%1: %2; it begins with &quot;%3 = %4&quot;</source>
        <translation>%1: %2; sie beginnt mit „%3 = %4“</translation>
    </message>
    <message>
        <source>%1: the file ends before its check; it was cut short</source>
        <translation>%1: Die Datei endet vor ihrer Prüfsumme; sie wurde abgeschnitten</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>der Name ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a name may not hold &quot;/&quot;, &quot;\&quot; or &quot;:&quot;</source>
        <translation>ein Name darf kein „/“, „\“ oder „:“ enthalten</translation>
    </message>
    <message>
        <source>a name may not hold a control character</source>
        <translation>ein Name darf kein Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>A class has from %1 to %2 students, not %3.</source>
        <translation>Eine Klasse hat %1 bis %2 Schülerinnen und Schüler, nicht %3.</translation>
    </message>
    <message>
        <source>a class has at most %1 students</source>
        <translation>eine Klasse hat höchstens %1 Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>die Zeile ist leer</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: a class set needs a titration simulation with a random unknown.</source>
        <translation>%1: Ein Klassensatz braucht eine Titrationssimulation mit zufälliger Unbekannter.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler/in</translation>
    </message>
    <message>
        <source>Class code</source>
        <translation>Klassencode</translation>
    </message>
    <message>
        <source>Unknown concentration [mol/L]</source>
        <translation>Unbekannte Konzentration [mol/L]</translation>
    </message>
    <message>
        <source>Equivalence volume [ml]</source>
        <translation>Volumen am Äquivalenzpunkt [ml]</translation>
    </message>
    <message>
        <source>Tolerance [%]</source>
        <translation>Toleranz [%]</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>%1, line %2: not an Acidora answer key; it begins with &quot;%3&quot;</source>
        <translation>%1, Zeile %2: kein Acidora-Lösungsschlüssel; er beginnt mit „%3“</translation>
    </message>
    <message>
        <source>%1, line %2: a quote that is not closed</source>
        <translation>%1, Zeile %2: ein Anführungszeichen, das nicht geschlossen wird</translation>
    </message>
    <message>
        <source>%1, line %2, field %3: &quot;%4&quot; is not allowed; it must be %5</source>
        <translation>%1, Zeile %2, Feld %3: „%4“ ist nicht erlaubt; es muss %5 sein</translation>
    </message>
    <message>
        <source>%1, line %2: answer-key format %3 is newer than this Acidora reads (format %4)</source>
        <translation>%1, Zeile %2: Lösungsschlüssel-Format %3 ist neuer, als dieses Acidora lesen kann (Format %4)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 fields, not %4</source>
        <translation>%1, Zeile %2: %3 Felder, nicht %4</translation>
    </message>
    <message>
        <source>a set-up&apos;s file name without its folder</source>
        <translation>der Dateiname einer Vorgabe ohne ihren Ordner</translation>
    </message>
    <message>
        <source>%1, line %2: the file &quot;%3&quot; is given twice (first on line %4)</source>
        <translation>%1, Zeile %2: Die Datei „%3“ steht zweimal da (zuerst in Zeile %4)</translation>
    </message>
    <message>
        <source>a name of at most %1 characters without &quot;/&quot;, &quot;\&quot;, &quot;:&quot; or a control character</source>
        <translation>ein Name aus höchstens %1 Zeichen ohne „/“, „\“, „:“ und Steuerzeichen</translation>
    </message>
    <message>
        <source>a class code</source>
        <translation>ein Klassencode</translation>
    </message>
    <message>
        <source>a number above %1</source>
        <translation>eine Zahl über %1</translation>
    </message>
    <message>
        <source>a number of at least %1</source>
        <translation>eine Zahl von mindestens %1</translation>
    </message>
    <message>
        <source>%1, line %2: a class has at most %3 students</source>
        <translation>%1, Zeile %2: Eine Klasse hat höchstens %3 Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>%1: This answer key was changed after it was saved.</source>
        <translation>%1: Dieser Lösungsschlüssel wurde nach dem Speichern geändert.</translation>
    </message>
    <message>
        <source>%1: the answer key has no student</source>
        <translation>%1: Der Lösungsschlüssel nennt keine Schülerin und keinen Schüler</translation>
    </message>
    <message>
        <source>not an Acidora hand-in</source>
        <translation>keine Acidora-Abgabe</translation>
    </message>
    <message>
        <source>a number written with &quot;.&quot;, a blank and the time (such as %1)</source>
        <translation>eine Zahl mit „.“, ein Leerzeichen und die Uhrzeit (etwa %1)</translation>
    </message>
    <message>
        <source>a file name without its folder, or nothing</source>
        <translation>ein Dateiname ohne Ordner oder nichts</translation>
    </message>
    <message>
        <source>a time such as %1</source>
        <translation>eine Uhrzeit wie %1</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>die Version des Programms</translation>
    </message>
    <message>
        <source>%1: This hand-in was changed after it was saved.</source>
        <translation>%1: Diese Abgabe wurde nach dem Speichern geändert.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>It belongs to no class set (the key is of class %1).</source>
        <translation>Sie gehört zu keinem Klassensatz (der Schlüssel ist der Klasse %1).</translation>
    </message>
    <message>
        <source>It is of class %1, the key of class %2.</source>
        <translation>Sie ist von Klasse %1, der Schlüssel von Klasse %2.</translation>
    </message>
    <message>
        <source>Neither its student (%1) nor its set-up (%2) is in the answer key.</source>
        <translation>Weder ihr Name (%1) noch ihre Vorgabe (%2) steht im Lösungsschlüssel.</translation>
    </message>
    <message>
        <source>An earlier hand-in of %1; the later one, %2, counts.</source>
        <translation>Eine frühere Abgabe von %1; die spätere, %2, zählt.</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Unknown [mol/L]</source>
        <translation>Unbekannte [mol/L]</translation>
    </message>
    <message>
        <source>First answer [mol/L]</source>
        <translation>Erste Antwort [mol/L]</translation>
    </message>
    <message>
        <source>Last answer [mol/L]</source>
        <translation>Letzte Antwort [mol/L]</translation>
    </message>
    <message>
        <source>Deviation [%]</source>
        <translation>Abweichung [%]</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Answer shown</source>
        <translation>Antwort gezeigt</translation>
    </message>
    <message>
        <source>Hand-in</source>
        <translation>Abgabe</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file, which is never replaced. None of the class set&apos;s files was written.</source>
        <translation>%1 kann nicht geschrieben werden: Es ist keine gewöhnliche Datei und wird nie ersetzt. Keine Datei des Klassensatzes wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. None of the class set&apos;s files was written.</source>
        <translation>%1 kann nicht geschrieben werden: %2. Keine Datei des Klassensatzes wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No tries left.
The concentration stays hidden: hand in what you have.</source>
        <extracomment>The set-up keeps the hidden concentration hidden after the last try; two lines of the explanation box.</extracomment>
        <translation>Keine Versuche mehr.
Die Konzentration bleibt verborgen: Gib ab, was du hast.</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>acidora: unknown language &quot;%1&quot; for --lang; the choices are %2. The desktop&apos;s language is used.</source>
        <translation>acidora: unbekannte Sprache „%1“ für --lang; zur Wahl stehen %2. Die Sprache des Desktops wird verwendet.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 the substance of a column (&quot;Acid&quot;), %2 a field&apos;s label (&quot;Volume&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>result</comment>
        <extracomment>A result field as a screen reader names it: %1 the heading of the results (&quot;Solution&quot;), %2 the result&apos;s label (&quot;Acid volume&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>viewscale</name>
    <message>
        <source>acidora: --scale &quot;%1&quot; is not a number from %2 to %3; starting without it</source>
        <translation>acidora: --scale „%1“ ist keine Zahl von %2 bis %3; Start ohne diese Option</translation>
    </message>
    <message>
        <source>acidora: --scale %1 does not fit the screen; the window opens at scale %2</source>
        <extracomment>%1 is the scale asked for, %2 the one used; one line on standard error.</extracomment>
        <translation>acidora: --scale %1 passt nicht auf den Bildschirm; das Fenster öffnet sich im Maßstab %2</translation>
    </message>
</context>
</TS>
