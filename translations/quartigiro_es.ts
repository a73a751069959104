<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>Esfera del reloj</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>Flechas izquierda y derecha: lleva el sol de número en número. Intro o espacio: deja el sol en el número. Esc: vuelve a poner el sol en su sitio.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>Sentido antihorario</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>Sentido horario</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>Correcto: carita feliz</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>Incorrecto: carita triste</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>Intentos: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>Opción: sentido antihorario</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>Opción: sentido horario</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt: el servidor gráfico que se usará (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt: la pantalla X que se abrirá.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt: el complemento de tema del escritorio que se usará.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt: un complemento de entrada que se cargará.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt: la posición de la ventana en la pantalla.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt: la sesión que se restaurará (la indica un gestor de sesiones).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt: se acepta, aunque el juego siempre usa su propio estilo.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt: se acepta, aunque la ventana del juego nunca se invierte.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>Un juego del reloj para niños pequeños: girar la aguja un cuarto de vuelta.
Las opciones de abajo solo valen para esta ejecución; los ajustes guardados se quedan como están.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>Ocupa toda la pantalla y mantiene al niño en el juego; Ctrl+Alt+Q lo termina.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>Juega sin sonidos.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>Una voz lee en alto las preguntas y las respuestas.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>Mueve el sol con dos clics: uno lo levanta, el siguiente lo suelta.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>Muestra estas opciones y termina.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>Idiomas: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>«%1 --help» muestra las opciones.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>geometría</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>sesión</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>Jugar en este idioma solo en este inicio (%1; help los enumera).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>código</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>Juega con pulsadores: one, el resaltado avanza solo y el pulsador elige; two, el primer pulsador lo hace avanzar y el segundo elige; off, sin pulsadores.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch espera one, two u off, no «%1».</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - de los colaboradores de Quartigiro</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>GIRA LA AGUJA ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° en </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>SENTIDO
HORARIO</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>SENTIDO
ANTI-
HORARIO</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>INTENTOS</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>Haz clic en el botón JUGAR. Sale una aguja roja con un sol en la punta. Arriba a la derecha ves lo que tienes que hacer: gira siempre la aguja un cuarto de vuelta desde donde está, unas veces en sentido horario y otras en sentido antihorario. Haz clic en el sol, mantén pulsado el botón izquierdo del ratón y arrastra el sol hasta el número correcto. Una aguja verde sigue al sol y la aguja roja se queda en su sitio. Cuando creas que estás en el número correcto, suelta el botón del ratón. Si aciertas, ganas un punto. Si fallas, pierdes un punto. Para otro intento, pulsa otra vez JUGAR. Para empezar un juego nuevo, pulsa REINICIAR. Para salir, pulsa SALIR.</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>Modo quiosco: el juego ocupa toda la pantalla.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>Abre el sitio web en el navegador.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>Abrir el sitio web</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>Gira la aguja un cuarto de vuelta</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro es un juego para niños de cinco a siete años que aprenden a leer el reloj. Una aguja roja señala un número con un sol: arrastra el sol un cuarto de vuelta, en el sentido de las agujas del reloj o al revés, como dice el dibujo.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>Si aciertas, ganas un punto y ves una cara feliz; si fallas, pierdes un punto. Se juega con el ratón, con un dedo en la pantalla o con el teclado, y un lector de pantalla dice cada pregunta y cada respuesta.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>El juego no pide leer ni escribir, no recoge datos y no usa la red. Una escuela lo prepara una vez para todos: sin sonidos, en modo quiosco o con el sol llevado con dos clics.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>La aguja roja señala el 8 y el sol espera a girar en el sentido de las agujas del reloj</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>La primera versión. Se juega con el ratón, con un dedo o con el teclado, también con un lector de pantalla. Un segundo inicio trae al frente la ventana del juego ya abierto.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>Juego del reloj</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>Gira la aguja un cuarto de vuelta y aprende a leer el reloj</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>reloj;hora;aguja;cuarto;sentido horario;sentido antihorario;niños;escuela;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro: %1=&quot;%2&quot; no es un valor válido; el juego sigue sin él</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro: con %1 la ventana no cabe en la pantalla; el juego se muestra al tamaño que cabe</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro: -qwindowgeometry &quot;%1&quot; no cabe en la pantalla; el juego se muestra en &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro: no se puede leer %1; se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: no se puede escribir %1; la elección vale hasta que termine el juego</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>no todo está en formato INI; solo vale lo que se pudo leer</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 debe ser true o false; se usa el valor predeterminado</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 no es un archivo normal; se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 supera los %2 KB; se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: ni XDG_CONFIG_HOME ni HOME indican una carpeta; la elección vale hasta que termine el juego</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 debe ser off, one o two; se usa el valor predeterminado</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 debe ser un número de segundos de %2 a %3</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1; se usa el valor predeterminado</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1; se usa %2</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>Voz (no disponible en este idioma)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>Mover el sol con dos clics</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>no se puede guardar: vale hasta salir del juego</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>Pulsadores</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>Sin pulsador</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>Un pulsador: el resaltado avanza solo</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>Dos pulsadores: el primero avanza, el segundo elige</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>Tiempo para cada opción</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1: sin sonidos (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1: sin voz (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1: no hay servicio de voz (%2); la voz calla</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>en el %1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>en el %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>El sol está %1. Gíralo un cuarto de vuelta en sentido horario.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>El sol está %1. Gíralo un cuarto de vuelta en sentido antihorario.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>¡Correcto! Puntos: %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>Incorrecto. Puntos: %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>El sol está otra vez %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1: el bus de sesión no ha respondido; este inicio es una partida aparte</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1: el juego que ya estaba abierto no ha respondido; este inicio es una partida aparte</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1: idioma desconocido &apos;%2&apos;; se juega en español</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 sin definir)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>en %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>un servidor X11 %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>un compositor Wayland %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>la pantalla &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1: no hay ninguna pantalla disponible (probado: %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>, luego </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1: no se puede iniciar la interfaz gráfica (no hay soporte instalado para &quot;%2&quot;)</translation>
    </message>
</context>
</TS>
