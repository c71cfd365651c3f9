<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TClassSetDialog</name>
    <message>
        <source>Save a class set</source>
        <translation>Guardar un juego para la clase</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>&amp;Number of students:</source>
        <translation>&amp;Número de alumnos:</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>Número de alumnos</translation>
    </message>
    <message>
        <source>N&amp;ames, one a line:</source>
        <translation>N&amp;ombres, uno por línea:</translation>
    </message>
    <message>
        <source>Names, one a line</source>
        <translation>Nombres, uno por línea</translation>
    </message>
    <message>
        <source>File names &amp;begin with:</source>
        <translation>Los nombres de archivo &amp;empiezan por:</translation>
    </message>
    <message>
        <source>File names begin with</source>
        <translation>Los nombres de archivo empiezan por</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>E&amp;legir…</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Elegir la carpeta</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <source>The student&apos;s program</source>
        <translation>El programa del alumno</translation>
    </message>
    <message>
        <source>Offer &quot;&amp;Show the answer&quot;</source>
        <translation>Ofrecer «&amp;Mostrar la respuesta»</translation>
    </message>
    <message>
        <source>Ne&amp;ver reveal the unknown, not even after the last try</source>
        <translation>No &amp;revelar nunca la incógnita, ni siquiera tras el último intento</translation>
    </message>
    <message>
        <source>&amp;Lock the lesson&apos;s options while the set-up is open</source>
        <translation>&amp;Bloquear las opciones de la clase mientras la configuración esté abierta</translation>
    </message>
    <message>
        <source>The class set&apos;s folder</source>
        <translation>Carpeta del juego</translation>
    </message>
    <message>
        <source>The list of names</source>
        <translation>La lista de nombres</translation>
    </message>
    <message>
        <source>No folder is given for the class set.</source>
        <translation>No se ha indicado ninguna carpeta para el juego.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Cannot load the picture %1</source>
        <translation>No se puede cargar la imagen %1</translation>
    </message>
</context>
<context>
    <name>TMarkingWindow</name>
    <message>
        <source>Marking: class %1 (%2)</source>
        <translation>Corrección: clase %1 (%2)</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Unknown [mol/L]</source>
        <translation>Incógnita [mol/L]</translation>
    </message>
    <message>
        <source>First answer</source>
        <translation>Primera respuesta</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Última respuesta</translation>
    </message>
    <message>
        <source>Deviation [%]</source>
        <translation>Desviación [%]</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostrada</translation>
    </message>
    <message>
        <source>&amp;Marks by the answer key:</source>
        <translation>&amp;Notas según la clave de respuestas:</translation>
    </message>
    <message>
        <source>Marks by the answer key</source>
        <translation>Notas según la clave de respuestas</translation>
    </message>
    <message>
        <source>&amp;Not counted:</source>
        <translation>No con&amp;tadas:</translation>
    </message>
    <message>
        <source>Hand-in</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Hand-ins not counted</source>
        <translation>Entregas no contadas</translation>
    </message>
    <message>
        <source>Add &amp;hand-ins…</source>
        <translation>Añadir &amp;entregas…</translation>
    </message>
    <message>
        <source>Add a &amp;folder…</source>
        <translation>Añadir una &amp;carpeta…</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Guardar como CSV…</translation>
    </message>
    <message>
        <source>Add hand-ins</source>
        <translation>Añadir entregas</translation>
    </message>
    <message>
        <source>Acidora hand-in</source>
        <translation>Entrega de Acidora</translation>
    </message>
    <message>
        <source>A folder of hand-ins</source>
        <translation>Una carpeta de entregas</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>&amp;Not counted: %1</source>
        <translation>No con&amp;tadas: %1</translation>
    </message>
    <message>
        <source>Save the marks</source>
        <translation>Guardar las notas</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tabla CSV</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2</source>
        <translation>No se puede guardar el archivo %1:
%2</translation>
    </message>
</context>
<context>
    <name>TMeasuredWindow</name>
    <message>
        <source>Measured data: choose a run</source>
        <translation>Datos medidos: elige una serie</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n runs. &amp;Take:</source>
        <translation>
            <numerusform>El archivo contiene %n serie. &amp;Tomar:</numerusform>
            <numerusform>El archivo contiene %n series. &amp;Tomar:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n points)</source>
        <translation>
            <numerusform>%1 (%n punto)</numerusform>
            <numerusform>%1 (%n puntos)</numerusform>
        </translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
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
        <translation>Puntos medidos: volumen de disolución valorante en ml y pH</translation>
    </message>
    <message>
        <source>Measured data</source>
        <translation>Datos medidos</translation>
    </message>
    <message>
        <source>Measured &amp;points:</source>
        <translation>&amp;Puntos medidos:</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>Pe&amp;gar</translation>
    </message>
    <message>
        <source>Sa&amp;ve as CSV…</source>
        <translation>&amp;Guardar como CSV…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Results of the views and the fit:</source>
        <translation>&amp;Resultados de los métodos y del ajuste:</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Results of the views and the fit</source>
        <translation>Resultados de los métodos y del ajuste</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Apli&amp;car</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>El texto pegado</translation>
    </message>
    <message>
        <source>Open measured data</source>
        <translation>Abrir datos medidos</translation>
    </message>
    <message>
        <source>Measured data (CSV, TSV, text)</source>
        <translation>Datos medidos (CSV, TSV, texto)</translation>
    </message>
    <message>
        <source>Tab-separated</source>
        <translation>Separado por tabuladores</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>La tabla</translation>
    </message>
    <message>
        <source>Save measured data</source>
        <translation>Guardar los datos medidos</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tabla CSV</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2</source>
        <translation>No se puede guardar el archivo %1:
%2</translation>
    </message>
    <message>
        <source>Apply draws the points over the titration curve of the main window&apos;s inputs; the results follow.</source>
        <translation>«Aplicar» dibuja los puntos sobre la curva de valoración de los datos de la ventana principal; después aparecen los resultados.</translation>
    </message>
</context>
<context>
    <name>TTranslations</name>
    <message>
        <source>acidora: the translation for &quot;%1&quot; cannot be loaded; the texts are shown in English.</source>
        <translation>acidora: no se puede cargar la traducción para «%1»; los textos se muestran en inglés.</translation>
    </message>
</context>
<context>
    <name>TfTitration</name>
    <message>
        <source>The titrant is too dilute: the pH does not pass 7 within %1 ml of titrant. No titration curve can be drawn.</source>
        <translation>El valorante está demasiado diluido: el pH no llega a 7 tras añadir %1 ml de valorante. No se puede dibujar ninguna curva de valoración.</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Flask to small for actual solution volume</source>
        <translation>Matraz demasiado pequeño para el volumen de la disolución</translation>
    </message>
    <message>
        <source>help.html</source>
        <extracomment>The help page in this language, beside the English one.</extracomment>
        <translation>help_es.html</translation>
    </message>
    <message>
        <source>Chemistry: Titration of a strong acid by a strong base </source>
        <translation>Química: valoración de un ácido fuerte con una base fuerte </translation>
    </message>
    <message>
        <source>and titration of a strong base by a strong acid.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>y valoración de una base fuerte con un ácido fuerte.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Versión %1, publicada el %2</translation>
    </message>
    <message>
        <source>About &quot;%1&quot;</source>
        <translation>Acerca de «%1»</translation>
    </message>
    <message>
        <source>Acid-base titrations</source>
        <translation>Valoraciones ácido-base</translation>
    </message>
    <message>
        <source>Titration calculation: Strong acid by strong base.</source>
        <translation>Cálculo de valoración: ácido fuerte con base fuerte.</translation>
    </message>
    <message>
        <source>Acid:</source>
        <translation>Ácido:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentración</translation>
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
        <translation>Disolución:</translation>
    </message>
    <message>
        <source>Total volume</source>
        <translation>Volumen total</translation>
    </message>
    <message>
        <source>Acid volume</source>
        <translation>Volumen de ácido</translation>
    </message>
    <message>
        <source>Base volume</source>
        <translation>Volumen de base</translation>
    </message>
    <message>
        <source>H+ concentration</source>
        <translation>Conc. de H+</translation>
    </message>
    <message>
        <source>Mol/L</source>
        <translation>mol/L</translation>
    </message>
    <message>
        <source>OH- concentration</source>
        <translation>Conc. de OH-</translation>
    </message>
    <message>
        <source>Solution pH</source>
        <translation>pH de la mezcla</translation>
    </message>
    <message>
        <source>Acid amount</source>
        <translation>Moles de ácido</translation>
    </message>
    <message>
        <source>Mol</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>Base amount</source>
        <translation>Moles de base</translation>
    </message>
    <message>
        <source>Total H+ amount</source>
        <translation>Moles H+ totales</translation>
    </message>
    <message>
        <source>Total OH- amount</source>
        <translation>Moles OH- totales</translation>
    </message>
    <message>
        <source>Solution pOH</source>
        <translation>pOH de la mezcla</translation>
    </message>
    <message>
        <source>Values at titration equilibrium point.</source>
        <translation>Valores en el punto de equivalencia de la valoración.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>pH calculation</source>
        <translation>Cálculo del pH</translation>
    </message>
    <message>
        <source>Titration curve</source>
        <translation>Curva de valoración</translation>
    </message>
    <message>
        <source>Titration simulation</source>
        <translation>Simulación de valoración</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Strong acid by strong base</source>
        <translation>Ácido fuerte con base fuerte</translation>
    </message>
    <message>
        <source>Strong base by strong acid</source>
        <translation>Base fuerte con ácido fuerte</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Concentration (user input)</source>
        <translation>Concentración (introducida)</translation>
    </message>
    <message>
        <source>Equ. pt. volume (user input)</source>
        <translation>Volumen de equivalencia (introducido)</translation>
    </message>
    <message>
        <source>Random concentration</source>
        <translation>Concentración aleatoria</translation>
    </message>
    <message>
        <source>Flask content</source>
        <translation>Capacidad del matraz</translation>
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
        <translation>Moles en mmol</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Acidora</translation>
    </message>
    <message>
        <source>pH calculation: Strong acid-base solution.</source>
        <translation>Cálculo del pH: disolución de ácido fuerte y base fuerte.</translation>
    </message>
    <message>
        <source>Titration curve: </source>
        <translation>Curva de valoración: </translation>
    </message>
    <message>
        <source>Titration simulation: </source>
        <translation>Simulación de valoración: </translation>
    </message>
    <message>
        <source>Strong acid by strong base.</source>
        <translation>ácido fuerte con base fuerte.</translation>
    </message>
    <message>
        <source>Strong base by strong acid.</source>
        <translation>base fuerte con ácido fuerte.</translation>
    </message>
    <message>
        <source>Equ. pt. volome</source>
        <translation>Vol. equivalencia</translation>
    </message>
    <message>
        <source>mMol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Error en los datos</translation>
    </message>
    <message>
        <source>Flask full - Simulation terminated!</source>
        <translation>¡Matraz lleno: simulación interrumpida!</translation>
    </message>
    <message>
        <source>Calculates the pH of the mixture</source>
        <translation>Calcula el pH de la mezcla</translation>
    </message>
    <message>
        <source>Computes and draws the titration curve</source>
        <translation>Calcula y dibuja la curva de valoración</translation>
    </message>
    <message>
        <source>Starts, pauses and resumes the titration simulation</source>
        <translation>Inicia, pausa y reanuda la simulación de valoración</translation>
    </message>
    <message>
        <source>Solution in the flask</source>
        <translation>Disolución del matraz</translation>
    </message>
    <message>
        <source>Titrant in the burette</source>
        <translation>Valorante de la bureta</translation>
    </message>
    <message>
        <source>Hidden: the simulation shows it at the equivalence point</source>
        <translation>Oculta: la simulación la muestra en el punto de equivalencia</translation>
    </message>
    <message>
        <source>Value at the titration equivalence point</source>
        <translation>Valor en el punto de equivalencia de la valoración</translation>
    </message>
    <message>
        <source>In the flask</source>
        <translation>En el matraz</translation>
    </message>
    <message>
        <source>In the burette</source>
        <translation>En la bureta</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Titration set-up</source>
        <translation>Montaje de la valoración</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Guardar datos…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Right-click (or press the menu key) to copy, save or print the curve and its data</source>
        <translation>Clic derecho (o la tecla de menú) para copiar, guardar o imprimir la curva y sus datos</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The locale in which dates are written: the printed page&apos;s, the About box&apos;s release date.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The printed page&apos;s date, in QDate::toString&apos;s format.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2</source>
        <translation>No se puede guardar el archivo %1:
%2</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Imagen SVG</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tabla CSV</translation>
    </message>
    <message>
        <source>Cannot print to %1.</source>
        <translation>No se puede imprimir en %1.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>The About box&apos;s release date, in QDate::toString&apos;s format; English keeps the ISO form.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>The content could not be made.</source>
        <translation>No se pudo generar el contenido.</translation>
    </message>
    <message>
        <source>Cannot print to %1:
%2</source>
        <translation>No se puede imprimir en %1:
%2</translation>
    </message>
    <message>
        <source>The help page cannot be shown: %1</source>
        <translation>No se puede mostrar la página de ayuda: %1</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser by hand:
%1</source>
        <translation>Ningún programa pudo abrir la página de ayuda. Ábrala usted mismo en un navegador web:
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
        <translation>Punto de equivalencia alcanzado con %1 ml de valorante</translation>
    </message>
    <message>
        <source>Equivalence point reached at %1 ml of titrant. Concentration of the solution in the flask: %2 M</source>
        <extracomment>Spoken by a screen reader when a run stops and shows the concentration: %1 the titrant&apos;s volume in ml, %2 the concentration as its field shows it.</extracomment>
        <translation>Punto de equivalencia alcanzado con %1 ml de valorante. Concentración de la disolución en el matraz: %2 M</translation>
    </message>
    <message>
        <source>Exercise: find the concentration</source>
        <translation>Ejercicio: hallar la concentración</translation>
    </message>
    <message>
        <source>Your answer: the concentration of the solution in the flask</source>
        <translation>Su respuesta: la concentración de la disolución del matraz</translation>
    </message>
    <message>
        <source>Checks your answer</source>
        <translation>Comprueba su respuesta</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Mostrar la respuesta</translation>
    </message>
    <message>
        <source>Exercise: find the concentration of the solution in the flask.</source>
        <translation>Ejercicio: halle la concentración de la disolución del matraz.</translation>
    </message>
    <message>
        <source>The amounts stay hidden; you answer at the equivalence point.</source>
        <translation>Las cantidades quedan ocultas; responderá en el punto de equivalencia.</translation>
    </message>
    <message>
        <source>Type the concentration of the solution in the flask (M)</source>
        <translation>Escriba la concentración de la disolución del matraz (M)</translation>
    </message>
    <message>
        <source>and press Check or Enter.</source>
        <translation>y pulse Comprobar o Intro.</translation>
    </message>
    <message>
        <source>Equivalence point reached at %1 ml of titrant. Type the concentration of the solution in the flask and press Check.</source>
        <extracomment>Spoken by a screen reader when an exercise&apos;s run stops: %1 the titrant&apos;s volume in ml.</extracomment>
        <translation>Punto de equivalencia alcanzado con %1 ml de valorante. Escriba la concentración de la disolución del matraz y pulse Comprobar.</translation>
    </message>
    <message>
        <source>Type the concentration first</source>
        <translation>Escriba primero la concentración</translation>
    </message>
    <message>
        <source>The concentration must be greater than 0</source>
        <translation>La concentración debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Su respuesta</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>The titrant is too dilute: the curve would have to run beyond %1 ml of titrant. No titration curve can be drawn.</source>
        <translation>El valorante está demasiado diluido: la curva tendría que ir más allá de %1 ml de valorante. No se puede dibujar ninguna curva de valoración.</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Conservar para comparar</translation>
    </message>
    <message>
        <source>Clear kept curves</source>
        <translation>Borrar las curvas conservadas</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Mark the equivalence point</source>
        <translation>Marcar el punto de equivalencia</translation>
    </message>
    <message>
        <source>Indicator:</source>
        <translation>Indicador:</translation>
    </message>
    <message>
        <source>Open set-up…</source>
        <translation>Abrir configuración…</translation>
    </message>
    <message>
        <source>Save set-up…</source>
        <translation>Guardar configuración…</translation>
    </message>
    <message>
        <source>Open set-up</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Acidora set-up</source>
        <translation>Configuración de Acidora</translation>
    </message>
    <message>
        <source>Acidora set-up, the same unknown for every student</source>
        <translation>Configuración de Acidora, la misma incógnita para todo el alumnado</translation>
    </message>
    <message>
        <source>Acidora set-up, a new unknown at every start</source>
        <translation>Configuración de Acidora, una incógnita nueva en cada inicio</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>Cálculo del pH: ácido débil y base fuerte.</translation>
    </message>
    <message>
        <source>pH calculation: Strong acid and weak base.</source>
        <translation>Cálculo del pH: ácido fuerte y base débil.</translation>
    </message>
    <message>
        <source>pH calculation: Weak acid and weak base.</source>
        <translation>Cálculo del pH: ácido débil y base débil.</translation>
    </message>
    <message>
        <source>Weak acid by strong base.</source>
        <translation>ácido débil con base fuerte.</translation>
    </message>
    <message>
        <source>Strong base by weak acid.</source>
        <translation>base fuerte con ácido débil.</translation>
    </message>
    <message>
        <source>Strong acid by weak base.</source>
        <translation>ácido fuerte con base débil.</translation>
    </message>
    <message>
        <source>Weak base by strong acid.</source>
        <translation>base débil con ácido fuerte.</translation>
    </message>
    <message>
        <source>Weak acid by weak base.</source>
        <translation>ácido débil con base débil.</translation>
    </message>
    <message>
        <source>Weak base by weak acid.</source>
        <translation>base débil con ácido débil.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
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
        <translation>Volumen en la semiequivalencia</translation>
    </message>
    <message>
        <source>pH at half equivalence</source>
        <translation>pH en la semiequivalencia</translation>
    </message>
    <message>
        <source>Watch the indicator&apos;s colour and press Pause when it changes.</source>
        <translation>Observe el color del indicador y pulse Pausa cuando cambie.</translation>
    </message>
    <message>
        <source>and press Enter, or Resume to go on titrating.</source>
        <translation>y pulse Intro, o Reanudar para seguir valorando.</translation>
    </message>
    <message>
        <source>Paused at %1 ml of titrant. Type the concentration of the solution in the flask and press Enter, or Resume to go on titrating.</source>
        <extracomment>Spoken by a screen reader when the student pauses an exercise by colour: %1 the titrant&apos;s volume in ml.</extracomment>
        <translation>En pausa con %1 ml de valorante. Escriba la concentración de la disolución del matraz y pulse Intro, o Reanudar para seguir valorando.</translation>
    </message>
    <message>
        <source>The flask is full at %1 ml of titrant. Type the concentration of the solution in the flask and press Check.</source>
        <extracomment>Spoken by a screen reader when an exercise by colour ends at a full flask: %1 the titrant&apos;s volume in ml.</extracomment>
        <translation>El matraz está lleno con %1 ml de valorante. Escriba la concentración de la disolución del matraz y pulse Comprobar.</translation>
    </message>
    <message>
        <source>pH meter</source>
        <translation>pHmetro</translation>
    </message>
    <message>
        <source>Resumes the titration; Enter in the answer field checks your answer</source>
        <translation>Reanuda la valoración; Intro en el campo de respuesta comprueba tu respuesta</translation>
    </message>
    <message>
        <source>The set-up is not saved: the field &quot;%1&quot; holds &quot;%2&quot;, and may hold only a number from 0 to %3, or nothing.</source>
        <translation>La configuración no se guarda: el campo «%1» contiene «%2», pero solo puede contener un número de 0 a %3, o nada.</translation>
    </message>
    <message>
        <source>The set-up is not saved: the field &quot;%1&quot; holds &quot;%2&quot;, and may hold only a number above 0 and at most %3, or nothing.</source>
        <translation>La configuración no se guarda: el campo «%1» contiene «%2», pero solo puede contener un número mayor que 0 y como máximo %3, o nada.</translation>
    </message>
    <message>
        <source>This run cannot stop at the equivalence point: a run stops only on a whole millilitre of titrant, and the equivalence volume lies between two, or beyond what the flask holds. The run goes on until the flask is full, and the answer is asked for then.</source>
        <translation>Esta valoración no puede detenerse en el punto de equivalencia: solo se detiene en mililitros enteros de valorante, y el volumen de equivalencia queda entre dos de ellos o más allá de lo que cabe en el matraz. La valoración sigue hasta que el matraz está lleno, y entonces se pide la respuesta.</translation>
    </message>
    <message>
        <source>The amounts stay hidden; you answer when the flask is full.</source>
        <translation>Las cantidades quedan ocultas; responderá cuando el matraz esté lleno.</translation>
    </message>
    <message>
        <source>Class code:</source>
        <translation>Código de clase:</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Alumno/a:</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <extracomment>The window&apos;s title while a file of a class set is open: the title, the class code, the student.</extracomment>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>Entregar…</translation>
    </message>
    <message>
        <source>Set by the lesson: the teacher&apos;s set-up fixes this option.</source>
        <translation>Fijado por la clase: la configuración del profesor determina esta opción.</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Nothing is handed in: %1</source>
        <translation>No se entrega nada: %1</translation>
    </message>
    <message>
        <source>Acidora hand-in</source>
        <translation>Entrega de Acidora</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder %1 already holds %n of the class set&apos;s files: %2. Replace them?</source>
        <translation>
            <numerusform>La carpeta %1 ya contiene %n archivo del juego: %2. ¿Reemplazarlo?</numerusform>
            <numerusform>La carpeta %1 ya contiene %n archivos del juego: %2. ¿Reemplazarlos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer key: %1, class %2</source>
        <translation>Clave de respuestas: %1, clase %2</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>Tolerancia:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Intentos:</translation>
    </message>
    <message>
        <source>Students:</source>
        <translation>Alumnos:</translation>
    </message>
    <message>
        <source>Unknowns</source>
        <translation>Incógnitas</translation>
    </message>
    <message>
        <source>%1 (%2): equivalence volume %3 ml</source>
        <translation>%1 (%2): volumen de equivalencia %3 ml</translation>
    </message>
    <message>
        <source>Mark hand-ins: the answer key</source>
        <translation>Corregir entregas: la clave de respuestas</translation>
    </message>
    <message>
        <source>Acidora answer key</source>
        <translation>Clave de respuestas de Acidora</translation>
    </message>
    <message>
        <source>Mark hand-ins: the hand-ins</source>
        <translation>Corregir entregas: las entregas</translation>
    </message>
    <message>
        <source>Save a class set…</source>
        <translation>Guardar un juego para la clase…</translation>
    </message>
    <message>
        <source>Mark hand-ins…</source>
        <translation>Corregir entregas…</translation>
    </message>
    <message>
        <source>A class set gives every student an unknown of their own: it is made from a titration simulation with a random concentration, drawn at random for each file.</source>
        <translation>Un juego para la clase da a cada alumno su propia incógnita: se hace a partir de una simulación de valoración con concentración aleatoria, sorteada para cada archivo.</translation>
    </message>
    <message>
        <source>pH calculation: Polyprotic acid and strong base.</source>
        <translation>Cálculo del pH: ácido poliprótico y base fuerte.</translation>
    </message>
    <message>
        <source>Polyprotic acid by strong base.</source>
        <translation>ácido poliprótico con base fuerte.</translation>
    </message>
    <message>
        <source>Strong base by polyprotic acid.</source>
        <translation>base fuerte con ácido poliprótico.</translation>
    </message>
    <message>
        <source>pH calculation: Polyprotic acid and weak base.</source>
        <translation>Cálculo del pH: ácido poliprótico y base débil.</translation>
    </message>
    <message>
        <source>Polyprotic acid by weak base.</source>
        <translation>ácido poliprótico con base débil.</translation>
    </message>
    <message>
        <source>Weak base by polyprotic acid.</source>
        <translation>base débil con ácido poliprótico.</translation>
    </message>
    <message>
        <source>pH calculation: Polyprotic acid and polyprotic base.</source>
        <translation>Cálculo del pH: ácido poliprótico y base poliprótica.</translation>
    </message>
    <message>
        <source>Polyprotic acid by polyprotic base.</source>
        <translation>ácido poliprótico con base poliprótica.</translation>
    </message>
    <message>
        <source>Polyprotic base by polyprotic acid.</source>
        <translation>base poliprótica con ácido poliprótico.</translation>
    </message>
    <message>
        <source>pH calculation: Strong acid and polyprotic base.</source>
        <translation>Cálculo del pH: ácido fuerte y base poliprótica.</translation>
    </message>
    <message>
        <source>Strong acid by polyprotic base.</source>
        <translation>ácido fuerte con base poliprótica.</translation>
    </message>
    <message>
        <source>Polyprotic base by strong acid.</source>
        <translation>base poliprótica con ácido fuerte.</translation>
    </message>
    <message>
        <source>pH calculation: Weak acid and polyprotic base.</source>
        <translation>Cálculo del pH: ácido débil y base poliprótica.</translation>
    </message>
    <message>
        <source>Weak acid by polyprotic base.</source>
        <translation>ácido débil con base poliprótica.</translation>
    </message>
    <message>
        <source>Polyprotic base by weak acid.</source>
        <translation>base poliprótica con ácido débil.</translation>
    </message>
    <message>
        <source>Show species</source>
        <translation>Mostrar especies</translation>
    </message>
    <message>
        <source>The share of each species of %1 against the pH, and the mixture&apos;s pH</source>
        <translation>La fracción de cada especie de %1 en función del pH, y el pH de la mezcla</translation>
    </message>
    <message>
        <source>%1 and %2 are strong and wholly dissociated: there are no species to show. Choose a weak or polyprotic acid or base.</source>
        <translation>%1 y %2 son fuertes y están totalmente disociados: no hay especies que mostrar. Elige un ácido o una base débil, o un ácido poliprótico.</translation>
    </message>
    <message>
        <source>Measured data…</source>
        <translation>Datos medidos…</translation>
    </message>
    <message>
        <source>First derivative</source>
        <translation>Primera derivada</translation>
    </message>
    <message>
        <source>Second derivative</source>
        <translation>Segunda derivada</translation>
    </message>
    <message>
        <source>Gran plot</source>
        <translation>Gráfica de Gran</translation>
    </message>
    <message>
        <source>Fit to the data</source>
        <translation>Ajustar a los datos</translation>
    </message>
    <message>
        <source>Residuals of the fit</source>
        <translation>Residuos del ajuste</translation>
    </message>
    <message>
        <source>The points are drawn over the next titration curve: type the inputs in the titration curve&apos;s mode and click Curve.</source>
        <translation>Los puntos se dibujan sobre la próxima curva de valoración: escribe los datos en el modo curva de valoración y pulsa «Curva».</translation>
    </message>
    <message>
        <source>The Gran plot needs a weak acid or base in the flask.</source>
        <translation>La gráfica de Gran necesita un ácido o una base débil en el matraz.</translation>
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
        <translation>Residuo [pH]</translation>
    </message>
    <message>
        <source>Measured points:</source>
        <translation>Puntos medidos:</translation>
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
            <numerusform>%n punto medido</numerusform>
            <numerusform>%n puntos medidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chemistry</name>
    <message>
        <source>All OH- ions combine with H+ ions to give H2O.<byte value="xd"/>
</source>
        <translation>Todos los iones OH- se combinan con iones H+ y forman H2O.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>All H+ ions combine with OH- ions to give H2O.<byte value="xd"/>
</source>
        <translation>Todos los iones H+ se combinan con iones OH- y forman H2O.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>There are neither H+, nor OH- ions left. The solution is neutral.</source>
        <translation>No quedan iones H+ ni OH-. La disolución es neutra.</translation>
    </message>
    <message>
        <source>There are %1 Mol of H+ ions left. The solution is acidic.</source>
        <translation>Quedan %1 mol de iones H+. La disolución es ácida.</translation>
    </message>
    <message>
        <source>There are %1 Mol of OH- ions left. The solution is basic.</source>
        <translation>Quedan %1 mol de iones OH-. La disolución es básica.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <source>Acid volume cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡El volumen de ácido no puede ser negativo</translation>
    </message>
    <message>
        <source>Base volume cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡El volumen de base no puede ser negativo</translation>
    </message>
    <message>
        <source>No acid in the flask</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡No hay ácido en el matraz</translation>
    </message>
    <message>
        <source>No base in the flask</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡No hay base en el matraz</translation>
    </message>
    <message>
        <source>Acid concentration cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡La concentración del ácido no puede ser negativa</translation>
    </message>
    <message>
        <source>Base concentration cannot be negative</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡La concentración de la base no puede ser negativa</translation>
    </message>
    <message>
        <source>Missing acid concentration</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡Falta la concentración del ácido</translation>
    </message>
    <message>
        <source>Missing base concentration</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡Falta la concentración de la base</translation>
    </message>
    <message>
        <source>Missing base equivalence point volume</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡Falta el volumen de base en el punto de equivalencia</translation>
    </message>
    <message>
        <source>Missing acid equivalence point volume</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡Falta el volumen de ácido en el punto de equivalencia</translation>
    </message>
    <message>
        <source>Acid volume too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡Volumen de ácido demasiado grande</translation>
    </message>
    <message>
        <source>Base volume too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡Volumen de base demasiado grande</translation>
    </message>
    <message>
        <source>Acid concentration too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡Concentración del ácido demasiado grande</translation>
    </message>
    <message>
        <source>Base concentration too large</source>
        <extracomment>Shown in the &quot;Data error&quot; box with &quot;!&quot; appended: end the text without one.</extracomment>
        <translation>¡Concentración de la base demasiado grande</translation>
    </message>
    <message>
        <source>None (acid red, base blue)</source>
        <translation>Ninguno (ácido rojo, base azul)</translation>
    </message>
    <message>
        <source>Phenolphthalein</source>
        <translation>Fenolftaleína</translation>
    </message>
    <message>
        <source>Bromothymol blue</source>
        <translation>Azul de bromotimol</translation>
    </message>
    <message>
        <source>Methyl orange</source>
        <translation>Naranja de metilo</translation>
    </message>
    <message>
        <source>Methyl red</source>
        <translation>Rojo de metilo</translation>
    </message>
    <message>
        <source>Litmus</source>
        <translation>Tornasol</translation>
    </message>
    <message>
        <source>Universal indicator</source>
        <translation>Indicador universal</translation>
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
        <translation>La disolución es ácida.</translation>
    </message>
    <message>
        <source>The solution is basic.</source>
        <translation>La disolución es básica.</translation>
    </message>
    <message>
        <source>The solution is neutral.</source>
        <translation>La disolución es neutra.</translation>
    </message>
    <message>
        <source>%1 is a weak acid (pKa %2): only part of it gives off H+.</source>
        <translation>%1: ácido débil (pKa %2), solo una parte cede iones H+.</translation>
    </message>
    <message>
        <source>%1 % of it has given off H+. %2</source>
        <translation>El %1 % ha cedido H+. %2</translation>
    </message>
    <message>
        <source>%1 is a weak base (pKb %2): only part of it takes H+ from water.</source>
        <translation>%1: base débil (pKb %2), solo una parte toma iones H+ del agua.</translation>
    </message>
    <message>
        <source>%1 % of it has taken H+. %2</source>
        <translation>El %1 % ha tomado H+. %2</translation>
    </message>
    <message>
        <source>There is more acid than base.</source>
        <translation>Hay más ácido que base.</translation>
    </message>
    <message>
        <source>There is more base than acid.</source>
        <translation>Hay más base que ácido.</translation>
    </message>
    <message>
        <source>All the %1 has turned into %2.</source>
        <translation>%1 → %2: todo ha reaccionado.</translation>
    </message>
    <message>
        <source>Most of the %1 is still there: it sets the pH.</source>
        <translation>Casi toda la cantidad de %1 sigue sin reaccionar y fija el pH.</translation>
    </message>
    <message>
        <source>Buffer (acid : base = %1): pH = pKa = %2.</source>
        <translation>Tampón (ácido : base = %1): pH = pKa = %2.</translation>
    </message>
    <message>
        <source>Buffer (acid : base = %1): the pH stays near pKa = %2.</source>
        <translation>Tampón (ácido : base = %1): el pH queda cerca de pKa = %2.</translation>
    </message>
    <message>
        <source>Buffer (base : acid = %1): pH = 14 − pKb = %2.</source>
        <translation>Tampón (base : ácido = %1): pH = 14 − pKb = %2.</translation>
    </message>
    <message>
        <source>Buffer (base : acid = %1): the pH stays near 14 − pKb = %2.</source>
        <translation>Tampón (base : ácido = %1): el pH queda cerca de 14 − pKb = %2.</translation>
    </message>
    <message>
        <source>acetic acid</source>
        <translation>ácido acético</translation>
    </message>
    <message>
        <source>acetate</source>
        <translation>acetato</translation>
    </message>
    <message>
        <source>formic acid</source>
        <translation>ácido fórmico</translation>
    </message>
    <message>
        <source>formate</source>
        <translation>formiato</translation>
    </message>
    <message>
        <source>benzoic acid</source>
        <translation>ácido benzoico</translation>
    </message>
    <message>
        <source>benzoate</source>
        <translation>benzoato</translation>
    </message>
    <message>
        <source>hydrofluoric acid</source>
        <translation>ácido fluorhídrico</translation>
    </message>
    <message>
        <source>fluoride</source>
        <translation>fluoruro</translation>
    </message>
    <message>
        <source>hypochlorous acid</source>
        <translation>ácido hipocloroso</translation>
    </message>
    <message>
        <source>hypochlorite</source>
        <translation>hipoclorito</translation>
    </message>
    <message>
        <source>ammonia</source>
        <translation>amoníaco</translation>
    </message>
    <message>
        <source>ammonium</source>
        <translation>amonio</translation>
    </message>
    <message>
        <source>methylamine</source>
        <translation>metilamina</translation>
    </message>
    <message>
        <source>methylammonium</source>
        <translation>metilamonio</translation>
    </message>
    <message>
        <source>pyridine</source>
        <translation>piridina</translation>
    </message>
    <message>
        <source>pyridinium</source>
        <translation>piridinio</translation>
    </message>
    <message>
        <source>%1, weak acid, pKa %2</source>
        <translation>%1, ácido débil, pKa %2</translation>
    </message>
    <message>
        <source>%1, weak base, pKb %2</source>
        <translation>%1, base débil, pKb %2</translation>
    </message>
    <message>
        <source>Equivalence point: all the %1 has turned into %2.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short.</extracomment>
        <translation>Punto de equivalencia: %1 → %2 por completo.</translation>
    </message>
    <message>
        <source>%1, a weak base, takes H+ from water: the solution is basic.</source>
        <translation>%1, base débil, toma iones H+ del agua: la disolución es básica.</translation>
    </message>
    <message>
        <source>%1, a weak acid, gives H+ to water: the solution is acidic.</source>
        <translation>%1, ácido débil, cede iones H+ al agua: la disolución es ácida.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 bytes, at most %3</source>
        <translation>%1 es demasiado grande: %2 bytes, como máximo %3</translation>
    </message>
    <message>
        <source>Only a little %1 is left: the equivalence point is close.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short.</extracomment>
        <translation>Apenas queda %1: el punto de equivalencia está cerca.</translation>
    </message>
    <message>
        <source>phosphoric acid</source>
        <translation>ácido fosfórico</translation>
    </message>
    <message>
        <source>carbonic acid</source>
        <translation>ácido carbónico</translation>
    </message>
    <message>
        <source>oxalic acid</source>
        <translation>ácido oxálico</translation>
    </message>
    <message>
        <source>citric acid</source>
        <translation>ácido cítrico</translation>
    </message>
    <message>
        <source>%1 (2nd proton weak)</source>
        <extracomment>A list item: %1 the formula of sulfuric acid, whose first proton is strong.</extracomment>
        <translation>%1 (2.º protón débil)</translation>
    </message>
    <message>
        <source>sulfuric acid</source>
        <translation>ácido sulfúrico</translation>
    </message>
    <message>
        <source>sodium carbonate</source>
        <translation>carbonato de sodio</translation>
    </message>
    <message>
        <source>%1 (%2), pKa of %3: %4</source>
        <extracomment>A list item&apos;s tooltip: %1 the base&apos;s name, %2 its ion, %3 its acid&apos;s formula, %4 the acid&apos;s pKa values.</extracomment>
        <translation>%1 (%2), pKa del %3: %4</translation>
    </message>
    <message>
        <source>%1, first proton strong, pKa₂ %2</source>
        <translation>%1, primer protón fuerte, pKa₂ %2</translation>
    </message>
    <message>
        <source>%1, polyprotic acid, pKa %2</source>
        <translation>%1, ácido poliprótico, pKa %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>pale red</source>
        <translation>rojo pálido</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>pale orange</source>
        <translation>naranja pálido</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>amarillo pálido</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>azul pálido</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>pale violet</source>
        <translation>violeta pálido</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>rosa pálido</translation>
    </message>
    <message>
        <source>colourless</source>
        <translation>incoloro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>The pH is close to 7.</source>
        <translation>El pH está cerca de 7.</translation>
    </message>
    <message>
        <source>There are %1 of H+ ions left. The solution is acidic.</source>
        <extracomment>%1 an amount with its unit, as in &quot;0.5 mmol&quot;.</extracomment>
        <translation>Quedan %1 de iones H+. La disolución es ácida.</translation>
    </message>
    <message>
        <source>There are %1 of OH- ions left. The solution is basic.</source>
        <translation>Quedan %1 de iones OH-. La disolución es básica.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An amount in a sentence: %1 the number, %2 its unit (mol, mmol, µmol or nmol).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Both are weak, K = 10^%1: they react only in part (%2 %).</source>
        <extracomment>Both a weak acid and a weak base: %1 log10 of K = Ka Kb / Kw, %2 the share of the smaller amount that has reacted.</extracomment>
        <translation>Ambos son débiles, K = 10^%1: solo reaccionan en parte (%2 %).</translation>
    </message>
    <message>
        <source>Both are weak, K = 10^%1: they react for the most part (%2 %).</source>
        <translation>Ambos son débiles, K = 10^%1: reaccionan en su mayor parte (%2 %).</translation>
    </message>
    <message>
        <source>Both are weak, K = 10^%1: they react almost completely (%2 %).</source>
        <translation>Ambos son débiles, K = 10^%1: reaccionan casi por completo (%2 %).</translation>
    </message>
    <message>
        <source>Acid and base in equal amounts: the pH is close to 7.</source>
        <translation>Ácido y base en cantidades iguales: el pH está cerca de 7.</translation>
    </message>
    <message>
        <source>Acid and base in equal amounts, yet pH %1: the solution is acidic.</source>
        <translation>Ácido y base en cantidades iguales, pero pH %1: la disolución es ácida.</translation>
    </message>
    <message>
        <source>Acid and base in equal amounts, yet pH %1: the solution is basic.</source>
        <translation>Ácido y base en cantidades iguales, pero pH %1: la disolución es básica.</translation>
    </message>
    <message>
        <source>The OH- ions turn %1 %2 into %3.</source>
        <extracomment>%1 an amount with its unit, %2 &quot;of&quot; and the weak partner&apos;s name as after an amount, %3 its conjugate.</extracomment>
        <translation>Los iones OH- convierten %1 %2 en %3.</translation>
    </message>
    <message>
        <source>The H+ ions turn %1 %2 into %3.</source>
        <translation>Los iones H+ convierten %1 %2 en %3.</translation>
    </message>
    <message>
        <source>Buffer 1 : 1, yet pH %1 ≠ pKa = %2: the solution is too dilute.</source>
        <translation>Tampón 1 : 1, pero pH %1 ≠ pKa = %2: disolución muy diluida.</translation>
    </message>
    <message>
        <source>Buffer 1 : 1, yet pH %1 ≠ 14 − pKb = %2: the solution is too dilute.</source>
        <translation>Tampón 1 : 1, pero pH %1 ≠ 14 − pKb = %2: disolución muy diluida.</translation>
    </message>
    <message>
        <source>of acetic acid</source>
        <translation>de ácido acético</translation>
    </message>
    <message>
        <source>of formic acid</source>
        <translation>de ácido fórmico</translation>
    </message>
    <message>
        <source>of benzoic acid</source>
        <translation>de ácido benzoico</translation>
    </message>
    <message>
        <source>of hydrofluoric acid</source>
        <translation>de ácido fluorhídrico</translation>
    </message>
    <message>
        <source>of hypochlorous acid</source>
        <translation>de ácido hipocloroso</translation>
    </message>
    <message>
        <source>of ammonia</source>
        <translation>de amoníaco</translation>
    </message>
    <message>
        <source>of methylamine</source>
        <translation>de metilamina</translation>
    </message>
    <message>
        <source>of pyridine</source>
        <translation>de piridina</translation>
    </message>
    <message>
        <source>%1 is a base: it takes up to %2 H+ per unit.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short. %1 the base&apos;s formula, %2 how many H+ it takes up per unit.</extracomment>
        <translation>%1 es una base: capta hasta %2 H+ por unidad.</translation>
    </message>
    <message>
        <source>%1 gives off its first H+ fully, its second only in part.</source>
        <translation>%1 cede su primer H+ por completo y el segundo solo en parte.</translation>
    </message>
    <message>
        <source>%1 gives off its %2 H+ one at a time.</source>
        <extracomment>%1 the acid&apos;s formula, %2 how many H+ it can give off per unit.</extracomment>
        <translation>%1 cede sus %2 H+ uno tras otro.</translation>
    </message>
    <message>
        <source>%1 has given all %2 of its H+ to the base.</source>
        <translation>%1 ha cedido sus %2 H+ a la base.</translation>
    </message>
    <message>
        <source>%1 has taken up all %2 H+ it can take.</source>
        <translation>%1 ha captado los %2 H+ que puede captar.</translation>
    </message>
    <message>
        <source>%1 has given %2 of its %3 H+ to the base.</source>
        <extracomment>%1 the formula, %2 how many H+ per unit (a decimal), %3 all it can give off or take up.</extracomment>
        <translation>%1 ha cedido %2 de sus %3 H+ a la base.</translation>
    </message>
    <message>
        <source>%1 has taken up %2 of its %3 H+ from the acid.</source>
        <translation>%1 ha captado del ácido %2 de los %3 H+ posibles.</translation>
    </message>
    <message>
        <source>%1 and %2 in equal amounts: pH = pKa%3 = %4.</source>
        <extracomment>A line of the explanation box: %1 and %2 two species, %3 the step&apos;s number as a subscript digit (pKa₂), %4 the pKa.</extracomment>
        <translation>%1 y %2 en cantidades iguales: pH = pKa%3 = %4.</translation>
    </message>
    <message>
        <source>%1 : %2 = %3: the pH, %4, lies below pKa%5 = %6.</source>
        <extracomment>%1 : %2 two species, %3 their ratio (&quot;3 : 1&quot;), %4 the pH, %5 the step&apos;s number as a subscript digit, %6 the pKa.</extracomment>
        <translation>%1 : %2 = %3: el pH, %4, es menor que pKa%5 = %6.</translation>
    </message>
    <message>
        <source>%1 : %2 = %3: the pH, %4, lies above pKa%5 = %6.</source>
        <translation>%1 : %2 = %3: el pH, %4, es mayor que pKa%5 = %6.</translation>
    </message>
    <message>
        <source>Mostly %1 (%2 %). %3</source>
        <extracomment>%1 a species, %2 its share in per cent, %3 &quot;The solution is acidic.&quot; or the like.</extracomment>
        <translation>Predomina %1 (%2 %). %3</translation>
    </message>
    <message>
        <source>Both partners are weak: the pH follows from all their species.</source>
        <extracomment>A line of the explanation box, which shows two lines of about 70 characters: keep it short.</extracomment>
        <translation>Ambos son débiles: el pH resulta de todas sus especies.</translation>
    </message>
</context>
<context>
    <name>curve</name>
    <message>
        <source>Titration of %1 ml of %2 %3M by %4 %5M</source>
        <translation>Valoración de %1 ml de %2 (%3 mol/L) con %4 (%5 mol/L)</translation>
    </message>
    <message>
        <source>Titration of %1 ml of %2 by %3 %4 M</source>
        <translation>Valoración de %1 ml de %2 con %3 (%4 mol/L)</translation>
    </message>
    <message>
        <source>No point between pH 0 and 14 as %1 is added</source>
        <translation>Ningún punto entre pH 0 y 14 al añadir %1</translation>
    </message>
    <message>
        <source>One point between pH 0 and 14: pH %1 at %2 ml of %3</source>
        <translation>Un solo punto entre pH 0 y 14: pH %1 con %2 ml de %3</translation>
    </message>
    <message>
        <source>pH from %1 to %2 as %3 is added</source>
        <translation>pH de %1 a %2 al añadir %3</translation>
    </message>
    <message>
        <source>; equivalence at %1 ml</source>
        <translation>; equivalencia en %1 ml</translation>
    </message>
    <message>
        <source>Volume of %1 added [ml]</source>
        <translation>Volumen de %1 añadido [ml]</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>%1 %2 M by %3 %4 M</source>
        <translation>%1 (%2 mol/L) con %3 (%4 mol/L)</translation>
    </message>
    <message>
        <source>kept for comparison: %1</source>
        <translation>conservadas para comparar: %1</translation>
    </message>
    <message>
        <source>; pH %1 at the equivalence</source>
        <translation>; pH %1 en la equivalencia</translation>
    </message>
    <message>
        <source>%1 ml, pH %2</source>
        <extracomment>The equivalence point&apos;s label on the plot: %1 the titrant&apos;s volume in ml, %2 the pH.</extracomment>
        <translation>%1 ml, pH %2</translation>
    </message>
    <message>
        <source>%1 ml, pH = pKa = %2</source>
        <translation>%1 ml, pH = pKa = %2</translation>
    </message>
    <message>
        <source>; band of %1 from pH %2 to %3</source>
        <extracomment>After the curve&apos;s description: %1 the indicator, %2 and %3 its range&apos;s ends.</extracomment>
        <translation>; zona de viraje de pH %2 a %3 (%1)</translation>
    </message>
    <message>
        <source>: the jump at the equivalence point, pH %1 to %2, passes through all of it</source>
        <translation>: el salto en el punto de equivalencia, de pH %1 a %2, la atraviesa entera</translation>
    </message>
    <message>
        <source>: the jump at the equivalence point, pH %1 to %2, passes through only part of it</source>
        <translation>: el salto en el punto de equivalencia, de pH %1 a %2, solo atraviesa una parte</translation>
    </message>
    <message>
        <source>: the jump at the equivalence point, pH %1 to %2, does not pass through it</source>
        <translation>: el salto en el punto de equivalencia, de pH %1 a %2, no la atraviesa</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2: pH = 14 − pKb = %3</source>
        <translation>; semiequivalencia en %1 ml, pH %2: pH = 14 − pKb = %3</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2: pH = pKa = %3</source>
        <translation>; semiequivalencia en %1 ml, pH %2: pH = pKa = %3</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not 14 − pKb = %3: too dilute for pH = 14 − pKb</source>
        <translation>; semiequivalencia en %1 ml, pH %2, no 14 − pKb = %3: demasiado diluida para pH = 14 − pKb</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not pKa %3: too dilute for pH = pKa</source>
        <translation>; semiequivalencia en %1 ml, pH %2, no pKa %3: demasiado diluida para pH = pKa</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not 14 − pKb = %3: both partners weak</source>
        <translation>; semiequivalencia en %1 ml, pH %2, no 14 − pKb = %3: ácido y base débiles los dos</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not pKa %3: both partners weak</source>
        <translation>; semiequivalencia en %1 ml, pH %2, no pKa %3: ácido y base débiles los dos</translation>
    </message>
    <message>
        <source>%1 ml, pH = 14 − pKb = %2</source>
        <extracomment>The half-equivalence point&apos;s label on the plot, where the pH equals the weak acid&apos;s pKa: %1 the titrant&apos;s volume in ml, %2 the pH.</extracomment>
        <translation>%1 ml, pH = 14 − pKb = %2</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ 14 − pKb = %3: too dilute</source>
        <extracomment>The half-equivalence point&apos;s label where the pH is not the pKa: %1 the volume in ml, %2 the pH, %3 the pKa.</extracomment>
        <translation>%1 ml, pH %2 ≠ 14 − pKb = %3: muy diluida</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ pKa %3: too dilute</source>
        <translation>%1 ml, pH %2 ≠ pKa %3: muy diluida</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ 14 − pKb = %3: both partners weak</source>
        <translation>%1 ml, pH %2 ≠ 14 − pKb = %3: ambos débiles</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ pKa %3: both partners weak</source>
        <translation>%1 ml, pH %2 ≠ pKa %3: ambos débiles</translation>
    </message>
    <message>
        <source>%1 ml, pH = pKa%2 = %3</source>
        <extracomment>A half-equivalence point&apos;s label on the plot: %1 the volume in ml, %2 the pKa&apos;s number as a subscript digit (pKa₂), %3 the pH.</extracomment>
        <translation>%1 ml, pH = pKa%2 = %3</translation>
    </message>
    <message>
        <source>%1 ml, pH %2 ≠ pKa%3 %4</source>
        <extracomment>%1 the volume in ml, %2 the pH, %3 the pKa&apos;s number as a subscript digit, %4 the pKa.</extracomment>
        <translation>%1 ml, pH %2 ≠ pKa%3 %4</translation>
    </message>
    <message>
        <source>; equivalence point at %1 ml, pH %2</source>
        <translation>; punto de equivalencia en %1 ml, pH %2</translation>
    </message>
    <message>
        <source>; at %1 ml the steps merge: no equivalence point marked</source>
        <translation>; en %1 ml los saltos se funden: no se marca el punto de equivalencia</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2: pH = pKa%3</source>
        <translation>; semiequivalencia en %1 ml, pH %2: pH = pKa%3</translation>
    </message>
    <message>
        <source>; half equivalence at %1 ml, pH %2, not pKa%3 %4</source>
        <translation>; semiequivalencia en %1 ml, pH %2, no pKa%3 %4</translation>
    </message>
    <message>
        <source>fraction</source>
        <extracomment>The species diagram&apos;s vertical axis: the share of each species, from 0 to 1.</extracomment>
        <translation>fracción</translation>
    </message>
    <message>
        <source>Species of %1 from pH 0 to 14: %2</source>
        <extracomment>For a screen reader: %1 the acid or base, %2 its species.</extracomment>
        <translation>Especies de %1 de pH 0 a 14: %2</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <extracomment>A species and its share in per cent: &quot;H₂PO₄⁻ 50 %&quot;.</extracomment>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>; at pH %1: %2</source>
        <extracomment>After the species: %1 the mixture&apos;s pH, %2 the species that the mixture holds most of.</extracomment>
        <translation>; a pH %1: %2</translation>
    </message>
    <message>
        <source>Species of %1 against pH</source>
        <translation>Especies de %1 en función del pH</translation>
    </message>
</context>
<context>
    <name>datafile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>measured</name>
    <message>
        <source>At least %1 points of different volumes are needed; the data have %2</source>
        <translation>Se necesitan al menos %1 puntos con volúmenes distintos; los datos tienen %2</translation>
    </message>
    <message>
        <source>No equivalence point in the data</source>
        <translation>No hay punto de equivalencia en los datos</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: &quot;%4&quot; is not a number</source>
        <translation>%1, línea %2, columna %3: «%4» no es un número</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: the volume %4 is negative</source>
        <translation>%1, línea %2, columna %3: el volumen %4 es negativo</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: the pH %4 lies outside %5 to %6</source>
        <translation>%1, línea %2, columna %3: el pH %4 está fuera del intervalo de %5 a %6</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: a pH without its volume</source>
        <translation>%1, línea %2, columna %3: un pH sin su volumen</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: the volume is less than on line %4; the points are sorted by volume</source>
        <translation>%1, línea %2, columna %3: el volumen es menor que en la línea %4; los puntos se ordenan por volumen</translation>
    </message>
    <message>
        <source>%1, lines %2 and %3, column %4: the same volume with different pH values; both points are kept</source>
        <translation>%1, líneas %2 y %3, columna %4: el mismo volumen con valores de pH distintos; se conservan los dos puntos</translation>
    </message>
    <message>
        <source>%1, line %2: a control character; this is no text but a binary file</source>
        <translation>%1, línea %2: un carácter de control; no es un texto sino un archivo binario</translation>
    </message>
    <message>
        <source>%1: no line holds a volume and a pH, as numbers separated by a tab, &quot;;&quot; or &quot;,&quot;</source>
        <translation>%1: ninguna línea contiene un volumen y un pH como números separados por un tabulador, «;» o «,»</translation>
    </message>
    <message>
        <source>%1, line %2: no column of volumes is named (a header such as &quot;Volume (mL)&quot;)</source>
        <translation>%1, línea %2: ninguna columna se llama como un volumen (un encabezado como «Volumen (mL)»)</translation>
    </message>
    <message>
        <source>%1, line %2: no pH column is named (a header such as &quot;pH&quot;)</source>
        <translation>%1, línea %2: ninguna columna se llama pH (un encabezado como «pH»)</translation>
    </message>
    <message>
        <source>%1, line %2: more than %3 rows of data</source>
        <translation>%1, línea %2: más de %3 filas de datos</translation>
    </message>
    <message>
        <source>The Gran plot needs at least %1 points from %2% to %3% of the equivalence volume; the data have %4</source>
        <translation>La recta de Gran necesita al menos %1 puntos entre el %2 % y el %3 % del volumen de equivalencia; los datos tienen %4</translation>
    </message>
    <message>
        <source>The measured points do not determine the fitted values</source>
        <translation>Los puntos medidos no determinan los valores ajustados</translation>
    </message>
    <message>
        <source>The fit does not converge: no curve of the set-up meets the points</source>
        <translation>El ajuste no converge: ninguna curva de este montaje pasa por los puntos</translation>
    </message>
    <message>
        <source>The fitted concentration ran to ten times the equivalence volume&apos;s, or to a tenth of it: the data do not match the set-up</source>
        <translation>La concentración ajustada llega a diez veces la que da el volumen de equivalencia, o a una décima parte: los datos no corresponden al montaje</translation>
    </message>
    <message>
        <source>The fitted pKa ran to the end of the pH scale: the data do not fix it</source>
        <translation>El pKa ajustado llega al extremo de la escala de pH: los datos no lo determinan</translation>
    </message>
    <message>
        <source>The fitted pKb ran to the end of the pH scale: the data do not fix it</source>
        <translation>El pKb ajustado llega al extremo de la escala de pH: los datos no lo determinan</translation>
    </message>
    <message>
        <source>The fit needs a volume in the flask and a titrant&apos;s concentration above 0</source>
        <translation>El ajuste necesita un volumen en el matraz y una concentración del valorante mayores que 0</translation>
    </message>
    <message>
        <source>Every point needs a volume of 0 ml or more and a pH</source>
        <translation>Cada punto necesita un volumen de 0 ml o más y un pH</translation>
    </message>
    <message>
        <source>The measured pH falls, but the base added to the acid raises it: check which is in the flask</source>
        <translation>El pH medido baja, pero la base añadida al ácido lo sube: comprueba qué hay en el matraz</translation>
    </message>
    <message>
        <source>The measured pH rises, but the acid added to the base lowers it: check which is in the flask</source>
        <translation>El pH medido sube, pero el ácido añadido a la base lo baja: comprueba qué hay en el matraz</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: &quot;%4&quot; is not a number</source>
        <translation>%1, fila %2, columna %3: «%4» no es un número</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: the volume %4 is negative</source>
        <translation>%1, fila %2, columna %3: el volumen %4 es negativo</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: the pH %4 lies outside %5 to %6</source>
        <translation>%1, fila %2, columna %3: el pH %4 está fuera de %5 a %6</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: a pH without its volume</source>
        <translation>%1, fila %2, columna %3: un pH sin su volumen</translation>
    </message>
    <message>
        <source>%1, row %2: more than %3 rows of data</source>
        <translation>%1, fila %2: más de %3 filas de datos</translation>
    </message>
    <message>
        <source>%1: no row holds a volume and a pH</source>
        <translation>%1: ninguna fila contiene un volumen y un pH</translation>
    </message>
    <message>
        <source>%1, equivalence point %2:</source>
        <translation>%1, punto de equivalencia %2:</translation>
    </message>
    <message>
        <source>%1, equivalence volume:</source>
        <translation>%1, volumen de equivalencia:</translation>
    </message>
    <message>
        <source>  the analyte&apos;s concentration:</source>
        <translation>  concentración de la disolución valorada:</translation>
    </message>
    <message>
        <source>First derivative</source>
        <translation>Primera derivada</translation>
    </message>
    <message>
        <source>Second derivative</source>
        <translation>Segunda derivada</translation>
    </message>
    <message>
        <source>Gran plot</source>
        <translation>Gráfica de Gran</translation>
    </message>
    <message>
        <source>Fit to the data:</source>
        <translation>Ajuste a los datos:</translation>
    </message>
    <message>
        <source>Fit, the analyte&apos;s concentration:</source>
        <translation>Ajuste, concentración de la disolución valorada:</translation>
    </message>
    <message>
        <source>Fit, pKb:</source>
        <translation>Ajuste, pKb:</translation>
    </message>
    <message>
        <source>Fit, pKa:</source>
        <translation>Ajuste, pKa:</translation>
    </message>
    <message>
        <source>Fit, RMS deviation:</source>
        <translation>Ajuste, desviación cuadrática media:</translation>
    </message>
    <message>
        <source>Volume [ml]</source>
        <translation>Volumen [ml]</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Fitted pH</source>
        <translation>pH ajustado</translation>
    </message>
    <message>
        <source>Residual [pH]</source>
        <translation>Residuo [pH]</translation>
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
        <translation>acidora: opción «%1» desconocida; se inicia sin ella</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>acidora: &quot;%1&quot; ignored: one set-up at a time</source>
        <translation>acidora: «%1» se ignora: solo una configuración a la vez</translation>
    </message>
    <message>
        <source>Usage: acidora [option]... [[--] FILE.acidora]</source>
        <translation>Uso: acidora [opción]... [[--] FILE.acidora]</translation>
    </message>
    <message>
        <source>Titration of an acid by a base, and of a base by an acid, each strong or weak.</source>
        <translation>Valoración de un ácido con una base y de una base con un ácido, cada uno fuerte o débil.</translation>
    </message>
    <message>
        <source>choose the language of the window (by default the desktop&apos;s)</source>
        <translation>elegir el idioma de la ventana (si no se indica, el del escritorio)</translation>
    </message>
    <message>
        <source>set the window&apos;s scale, a number from %1 to %2 (by default fitted to the screen; at most the largest that fits)</source>
        <translation>fijar la escala de la ventana, un número de %1 a %2 (si no se indica, ajustada a la pantalla; como máximo, la mayor que cabe en ella)</translation>
    </message>
    <message>
        <source>open this lesson set-up (one at a time)</source>
        <translation>abrir esta configuración de clase (una sola a la vez)</translation>
    </message>
    <message>
        <source>end the options: a set-up named after it may begin with &quot;-&quot;</source>
        <translation>terminar las opciones: una configuración nombrada después puede empezar por «-»</translation>
    </message>
    <message>
        <source>acidora: --mark cannot be given with --class-set, --students, --names or --out</source>
        <translation>acidora: --mark no se puede indicar junto con --class-set, --students, --names ni --out</translation>
    </message>
    <message>
        <source>acidora: --mark needs the answer key, a file</source>
        <translation>acidora: --mark necesita la clave de respuestas, un archivo</translation>
    </message>
    <message>
        <source>acidora: --mark needs the hand-ins after the answer key: files, or folders of them</source>
        <translation>acidora: --mark necesita las entregas después de la clave de respuestas: archivos o carpetas que las contengan</translation>
    </message>
    <message>
        <source>acidora: --class-set needs the lesson, a set-up file</source>
        <translation>acidora: --class-set necesita la clase, un archivo de configuración</translation>
    </message>
    <message>
        <source>acidora: --students and --names cannot be given together</source>
        <translation>acidora: --students y --names no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>acidora: --class-set needs --students N or --names FILE</source>
        <translation>acidora: --class-set necesita --students N o --names FILE</translation>
    </message>
    <message>
        <source>acidora: --students &quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>acidora: --students «%1» no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>acidora: --class-set needs --out FOLDER, the folder to write into</source>
        <translation>acidora: --class-set necesita --out FOLDER, la carpeta donde escribir</translation>
    </message>
    <message>
        <source>acidora: &quot;%1&quot; is not taken with --class-set</source>
        <translation>acidora: «%1» no se acepta con --class-set</translation>
    </message>
    <message>
        <source>acidora: unknown option &quot;%1&quot;</source>
        <translation>acidora: opción «%1» desconocida</translation>
    </message>
    <message>
        <source>write a class set from this lesson set-up, without the window: a set-up for every student, each with an unknown of its own, and %1 beside them</source>
        <translation>escribir una serie para la clase a partir de esta configuración, sin ventana: una configuración por alumno, cada una con su propia incógnita, y %1 al lado</translation>
    </message>
    <message>
        <source>make the class set for N students, from 1 to %1</source>
        <translation>hacer la serie para N alumnos, de 1 a %1</translation>
    </message>
    <message>
        <source>make the class set for the students named in this file, one a line</source>
        <translation>hacer la serie para los alumnos nombrados en este archivo, uno por línea</translation>
    </message>
    <message>
        <source>write the class set into this folder; refuse if any of its files is there already</source>
        <translation>escribir la serie en esta carpeta; rechazarla si alguno de sus archivos ya está allí</translation>
    </message>
    <message>
        <source>mark the hand-ins named after it (files, or folders of them) against this answer key, without the window, and print the table as CSV</source>
        <translation>corregir las entregas indicadas después (archivos o carpetas que las contengan) con esta clave de respuestas, sin ventana, y mostrar la tabla en CSV</translation>
    </message>
    <message>
        <source>A class set and its marking, without the window:</source>
        <translation>Una serie para la clase y su corrección, sin ventana:</translation>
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
        <translation>%1 no es una carpeta; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 is there already; from the command line a class set never replaces a file, so nothing was written.</source>
        <translation>%1 ya existe; desde la línea de órdenes una serie nunca sustituye un archivo, así que no se ha escrito nada.</translation>
    </message>
    <message>
        <source>acidora: %1 does not count: %2</source>
        <translation>acidora: %1 no cuenta: %2</translation>
    </message>
</context>
<context>
    <name>savefile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket, which is never replaced.</source>
        <translation>No es un archivo normal sino un dispositivo, una tubería o un socket, que nunca se reemplaza.</translation>
    </message>
</context>
<context>
    <name>simulation</name>
    <message>
        <source>%1, line %2: the %3 &quot;%4&quot; is not an integer</source>
        <translation>%1, línea %2: el valor «%4» para %3 no es un número entero</translation>
    </message>
    <message>
        <source>%1, line %2: more than %3 rows</source>
        <translation>%1, línea %2: más de %3 filas</translation>
    </message>
    <message>
        <source>left</source>
        <translation>el borde izquierdo</translation>
    </message>
    <message>
        <source>width</source>
        <translation>la anchura</translation>
    </message>
    <message>
        <source>%1, line %2: the width %3 is negative</source>
        <translation>%1, línea %2: la anchura %3 es negativa</translation>
    </message>
    <message>
        <source>green: pH not yet known</source>
        <translation>verde: pH aún desconocido</translation>
    </message>
    <message>
        <source>red: acidic</source>
        <translation>rojo: ácida</translation>
    </message>
    <message>
        <source>blue: basic</source>
        <translation>azul: básica</translation>
    </message>
    <message>
        <source>magenta: neutral</source>
        <translation>magenta: neutra</translation>
    </message>
    <message>
        <source>Flask, %1 ml</source>
        <translation>Matraz, %1 ml</translation>
    </message>
    <message>
        <source>Too small for %1 ml of solution, shown empty</source>
        <translation>Demasiado pequeño para %1 ml de disolución, se muestra vacío</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Holds %1 ml</source>
        <translation>Contiene %1 ml</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>%1, line %2: a line ends in CR alone; lines end in LF or CR LF</source>
        <translation>%1, línea %2: una línea termina solo en CR; las líneas terminan en LF o CR LF</translation>
    </message>
    <message>
        <source>%1: %2 rows expected, %3 found</source>
        <translation>%1: se esperaban %2 filas, hay %3</translation>
    </message>
    <message>
        <source>%1: every width is 0, so the flask never shows liquid</source>
        <translation>%1: todas las anchuras son 0, así que el matraz nunca mostraría líquido</translation>
    </message>
    <message>
        <source>Right! The concentration is %1 M; your answer %2 M is %3% off.</source>
        <extracomment>%1 the hidden concentration, %2 the student&apos;s answer, %3 the deviation in per cent.</extracomment>
        <translation>¡Correcto! La concentración es %1 M; su respuesta %2 M se desvía un %3 %.</translation>
    </message>
    <message>
        <source>No tries left. The concentration is %1 M; your last answer: %2 M (%3%).</source>
        <extracomment>%1 the hidden concentration, %2 the student&apos;s last answer, %3 its deviation in per cent.</extracomment>
        <translation>No quedan intentos. La concentración es %1 M; su última respuesta: %2 M (%3 %).</translation>
    </message>
    <message>
        <source>The concentration is %1 M; you gave no answer.</source>
        <translation>La concentración es %1 M; no ha respondido.</translation>
    </message>
    <message>
        <source>The concentration is %1 M; your last answer: %2 M.</source>
        <translation>La concentración es %1 M; su última respuesta: %2 M.</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>respuesta mostrada</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>todavía no</translation>
    </message>
    <message>
        <source>no tries left</source>
        <translation>sin intentos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>uno de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or a whole number from %2 to %3</source>
        <translation>«%1» o un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: set-up format %4 is newer than this Acidora reads (format %5)</source>
        <translation>%1, línea %2, clave «%3»: el formato de configuración %4 es más reciente que el que lee este Acidora (formato %5)</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: &quot;%4&quot; is not in the list (%5)</source>
        <translation>%1, línea %2, clave «%3»: «%4» no está en la lista (%5)</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: &quot;%4&quot; is not allowed; it must be %5</source>
        <translation>%1, línea %2, clave «%3»: «%4» no está permitido; debe ser %5</translation>
    </message>
    <message>
        <source>%1, line %2: not an Acidora set-up; a set-up begins with &quot;%3&quot;</source>
        <translation>%1, línea %2: no es una configuración de Acidora; una configuración empieza por «%3»</translation>
    </message>
    <message>
        <source>%1, line %2: not &quot;key = value&quot;</source>
        <translation>%1, línea %2: no es «clave = valor»</translation>
    </message>
    <message>
        <source>%1, line %2: the key &quot;%3&quot; is given twice (first on line %4)</source>
        <translation>%1, línea %2: la clave «%3» aparece dos veces (primero en la línea %4)</translation>
    </message>
    <message>
        <source>%1: not an Acidora set-up; a set-up begins with &quot;%2&quot;</source>
        <translation>%1: no es una configuración de Acidora; una configuración empieza por «%2»</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; is missing</source>
        <translation>%1: falta la clave «%2»</translation>
    </message>
    <message>
        <source>Not yet: more than %1% off. Tries left: %2.</source>
        <extracomment>%1 the tolerance in per cent, %2 the tries left.</extracomment>
        <translation>Todavía no: más de un %1 % de desviación. Intentos restantes: %2.</translation>
    </message>
    <message>
        <source>Write the concentration with a decimal comma: %1 instead of %2</source>
        <extracomment>%1 the answer as it should be typed, %2 as it was.</extracomment>
        <translation>Escribe la concentración con coma decimal: %1 en lugar de %2</translation>
    </message>
    <message>
        <source>Write the concentration with a decimal point: %1 instead of %2</source>
        <extracomment>%1 the answer as it should be typed, %2 as it was.</extracomment>
        <translation>Escribe la concentración con punto decimal: %1 en lugar de %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Type the concentration in mol/L, for example %2</source>
        <extracomment>%1 the text typed, %2 an example written with the region&apos;s decimal separator.</extracomment>
        <translation>«%1» no es un número. Escribe la concentración en mol/L, por ejemplo %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2 written with &quot;.&quot;, or nothing</source>
        <translation>un número de %1 a %2 escrito con «.», o nada</translation>
    </message>
    <message>
        <source>a number above %1 and at most %2 written with &quot;.&quot;, or nothing</source>
        <translation>un número mayor que %1 y como máximo %2 escrito con «.», o nada</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <source>%1, line %2: unknown key &quot;%3&quot; — did you mean &quot;%4&quot;?</source>
        <translation>%1, línea %2: clave desconocida «%3» — ¿se quería decir «%4»?</translation>
    </message>
    <message>
        <source>%1: the key &quot;%2&quot; is missing; is &quot;%3&quot; on line %4 meant to be it?</source>
        <translation>%1: falta la clave «%2»; ¿es «%3», en la línea %4, esa clave?</translation>
    </message>
    <message>
        <source>%1 to %2 of the letters and digits %3, or nothing</source>
        <translation>de %1 a %2 de las letras y cifras %3, o nada</translation>
    </message>
    <message>
        <source>a name of at most %1 characters without &quot;/&quot;, &quot;\&quot;, &quot;:&quot; or a control character, or nothing</source>
        <translation>un nombre de %1 caracteres como máximo sin «/», «\», «:» ni caracteres de control, o nada</translation>
    </message>
    <message>
        <source>%1: This set-up was changed after it was saved.</source>
        <translation>%1: esta configuración se modificó después de guardarla.</translation>
    </message>
    <message>
        <source>%1, line %2, key &quot;%3&quot;: format %4 is newer than this Acidora reads (format %5)</source>
        <translation>%1, línea %2, clave «%3»: el formato %4 es más reciente que el que lee este Acidora (formato %5)</translation>
    </message>
    <message>
        <source>%1, line %2: the file ends in the middle of a line; it was cut short</source>
        <translation>%1, línea %2: el archivo termina en medio de una línea; se ha cortado</translation>
    </message>
    <message>
        <source>%1, line %2: %3; it begins with &quot;%4 = %5&quot;</source>
        <translation>%1, línea %2: %3; empieza con «%4 = %5»</translation>
    </message>
    <message>
        <source>%1, line %2: a line after the check, which is the last</source>
        <translation>%1, línea %2: una línea tras la suma de control, que es la última</translation>
    </message>
    <message>
        <source>%1: %2; it begins with &quot;%3 = %4&quot;</source>
        <translation>%1: %2; empieza con «%3 = %4»</translation>
    </message>
    <message>
        <source>%1: the file ends before its check; it was cut short</source>
        <translation>%1: el archivo termina antes de su suma de control; se ha cortado</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>el nombre tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>a name may not hold &quot;/&quot;, &quot;\&quot; or &quot;:&quot;</source>
        <translation>un nombre no puede contener «/», «\» ni «:»</translation>
    </message>
    <message>
        <source>a name may not hold a control character</source>
        <translation>un nombre no puede contener caracteres de control</translation>
    </message>
    <message>
        <source>A class has from %1 to %2 students, not %3.</source>
        <translation>Una clase tiene de %1 a %2 alumnos, no %3.</translation>
    </message>
    <message>
        <source>a class has at most %1 students</source>
        <translation>una clase tiene como máximo %1 alumnos</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la línea está vacía</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>%1: a class set needs a titration simulation with a random unknown.</source>
        <translation>%1: una serie para la clase necesita una simulación de valoración con incógnita al azar.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno/a</translation>
    </message>
    <message>
        <source>Class code</source>
        <translation>Código de clase</translation>
    </message>
    <message>
        <source>Unknown concentration [mol/L]</source>
        <translation>Concentración desconocida [mol/L]</translation>
    </message>
    <message>
        <source>Equivalence volume [ml]</source>
        <translation>Volumen de equivalencia [ml]</translation>
    </message>
    <message>
        <source>Tolerance [%]</source>
        <translation>Tolerancia [%]</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>%1, line %2: not an Acidora answer key; it begins with &quot;%3&quot;</source>
        <translation>%1, línea %2: no es una clave de respuestas de Acidora; empieza con «%3»</translation>
    </message>
    <message>
        <source>%1, line %2: a quote that is not closed</source>
        <translation>%1, línea %2: unas comillas que no se cierran</translation>
    </message>
    <message>
        <source>%1, line %2, field %3: &quot;%4&quot; is not allowed; it must be %5</source>
        <translation>%1, línea %2, campo %3: «%4» no está permitido; debe ser %5</translation>
    </message>
    <message>
        <source>%1, line %2: answer-key format %3 is newer than this Acidora reads (format %4)</source>
        <translation>%1, línea %2: el formato de clave de respuestas %3 es más reciente que el que lee este Acidora (formato %4)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 fields, not %4</source>
        <translation>%1, línea %2: %3 campos, no %4</translation>
    </message>
    <message>
        <source>a set-up&apos;s file name without its folder</source>
        <translation>el nombre de archivo de una configuración, sin su carpeta</translation>
    </message>
    <message>
        <source>%1, line %2: the file &quot;%3&quot; is given twice (first on line %4)</source>
        <translation>%1, línea %2: el archivo «%3» aparece dos veces (primero en la línea %4)</translation>
    </message>
    <message>
        <source>a name of at most %1 characters without &quot;/&quot;, &quot;\&quot;, &quot;:&quot; or a control character</source>
        <translation>un nombre de %1 caracteres como máximo sin «/», «\», «:» ni caracteres de control</translation>
    </message>
    <message>
        <source>a class code</source>
        <translation>un código de clase</translation>
    </message>
    <message>
        <source>a number above %1</source>
        <translation>un número mayor que %1</translation>
    </message>
    <message>
        <source>a number of at least %1</source>
        <translation>un número de al menos %1</translation>
    </message>
    <message>
        <source>%1, line %2: a class has at most %3 students</source>
        <translation>%1, línea %2: una clase tiene como máximo %3 alumnos</translation>
    </message>
    <message>
        <source>%1: This answer key was changed after it was saved.</source>
        <translation>%1: esta clave de respuestas se modificó después de guardarla.</translation>
    </message>
    <message>
        <source>%1: the answer key has no student</source>
        <translation>%1: la clave de respuestas no tiene ningún alumno</translation>
    </message>
    <message>
        <source>not an Acidora hand-in</source>
        <translation>no es una entrega de Acidora</translation>
    </message>
    <message>
        <source>a number written with &quot;.&quot;, a blank and the time (such as %1)</source>
        <translation>un número escrito con «.», un espacio y la hora (por ejemplo %1)</translation>
    </message>
    <message>
        <source>a file name without its folder, or nothing</source>
        <translation>un nombre de archivo sin su carpeta, o nada</translation>
    </message>
    <message>
        <source>a time such as %1</source>
        <translation>una hora como %1</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>la versión del programa</translation>
    </message>
    <message>
        <source>%1: This hand-in was changed after it was saved.</source>
        <translation>%1: esta entrega se modificó después de guardarla.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>It belongs to no class set (the key is of class %1).</source>
        <translation>No pertenece a ninguna serie de clase (la clave es de la clase %1).</translation>
    </message>
    <message>
        <source>It is of class %1, the key of class %2.</source>
        <translation>Es de la clase %1; la clave, de la clase %2.</translation>
    </message>
    <message>
        <source>Neither its student (%1) nor its set-up (%2) is in the answer key.</source>
        <translation>Ni su alumno (%1) ni su configuración (%2) están en la clave de respuestas.</translation>
    </message>
    <message>
        <source>An earlier hand-in of %1; the later one, %2, counts.</source>
        <translation>Una entrega anterior de %1; cuenta la posterior, %2.</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Unknown [mol/L]</source>
        <translation>Incógnita [mol/L]</translation>
    </message>
    <message>
        <source>First answer [mol/L]</source>
        <translation>Primera respuesta [mol/L]</translation>
    </message>
    <message>
        <source>Last answer [mol/L]</source>
        <translation>Última respuesta [mol/L]</translation>
    </message>
    <message>
        <source>Deviation [%]</source>
        <translation>Desviación [%]</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Answer shown</source>
        <translation>Respuesta mostrada</translation>
    </message>
    <message>
        <source>Hand-in</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file, which is never replaced. None of the class set&apos;s files was written.</source>
        <translation>No se puede escribir %1: no es un archivo normal, y nunca se reemplaza. No se ha escrito ningún archivo de la serie.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. None of the class set&apos;s files was written.</source>
        <translation>No se puede escribir %1: %2. No se ha escrito ningún archivo de la serie.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>No tries left.
The concentration stays hidden: hand in what you have.</source>
        <extracomment>The set-up keeps the hidden concentration hidden after the last try; two lines of the explanation box.</extracomment>
        <translation>No te quedan intentos.
La concentración sigue oculta: entrega lo que tienes.</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Not enough memory</source>
        <translation>No hay memoria suficiente</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
        <translation>Curva</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>acidora: unknown language &quot;%1&quot; for --lang; the choices are %2. The desktop&apos;s language is used.</source>
        <translation>acidora: idioma «%1» desconocido para --lang; las opciones son %2. Se usa el idioma del escritorio.</translation>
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
        <translation>Comprobar</translation>
    </message>
</context>
<context>
    <name>viewscale</name>
    <message>
        <source>acidora: --scale &quot;%1&quot; is not a number from %2 to %3; starting without it</source>
        <translation>acidora: --scale «%1» no es un número de %2 a %3; se inicia sin esta opción</translation>
    </message>
    <message>
        <source>acidora: --scale %1 does not fit the screen; the window opens at scale %2</source>
        <extracomment>%1 is the scale asked for, %2 the one used; one line on standard error.</extracomment>
        <translation>acidora: --scale %1 no cabe en la pantalla; la ventana se abre a escala %2</translation>
    </message>
</context>
</TS>
