<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>Clock face</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>Left and right arrows: move the sun from number to number. Enter or space: drop the sun on the number. Esc: put the sun back where it was.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>Counterclockwise</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>Right: happy face</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>Wrong: sad face</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>Tries: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>Choice: counterclockwise</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>Choice: clockwise</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt: the display server to use (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt: the X display to open.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt: the desktop theme plugin to use.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt: an input plugin to load.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt: the window&apos;s place on the screen.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt: the session to restore (given by a session manager).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt: accepted, though the game always draws in its own style.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt: accepted, though the game&apos;s window is never mirrored.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>A clock game for young children: turn the hand a quarter turn.
The options below hold for this run only; the saved settings stay as they are.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>Fill the screen and keep a child in the game; Ctrl+Alt+Q ends it.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>Play without sounds.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>A voice reads the questions and the answers aloud.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>Carry the sun with two clicks: one picks it up, the next puts it down.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>Show these options and end.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Show the version and end.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>Languages: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>Try &apos;%1 --help&apos; for the options.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>name</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>display</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>geometry</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>session</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>Play in this language for this run only (%1; help lists them).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>Play with switches: one, the highlight moves on by itself and the switch chooses; two, the first switch moves it on and the second chooses; off, no switches.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch takes one, two or off, not &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - by Quartigiro contributors</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>TURN THE HAND BY ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>CLOCK-
WISE</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>COUNTER-
CLOCKWISE</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>TRIES</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>RESTART</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>QUIT</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>Click the PLAY button. A red hand comes up with a sun at its end. At the top right you can see what to do: always turn the hand a quarter turn from where it starts, sometimes clockwise, sometimes counterclockwise. Click on the sun, hold the left mouse button down and drag the sun to the right number. A green hand follows the sun, and the red hand stays where it is. When you think you are on the right number, let go of the mouse button. If you are right, you win a point. If you are wrong, you lose a point. To try again, press PLAY again. To start a new game, press RESTART. To stop, press QUIT.</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>Kiosk mode: the game fills the whole screen.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>Opens the website in the browser.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>Open the website</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>Turn the clock hand a quarter turn</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro is a game for children ages five to seven who are learning to tell time. A red hand points at a number with a sun on it: drag the sun a quarter turn, clockwise or counterclockwise as the picture says.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>A right answer earns a point and a happy face; a wrong one loses a point. Play with the mouse, a finger on the screen or the keyboard; a screen reader speaks every question and every answer.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>The game asks for no reading or writing, collects no data and does not use the network. A school sets it up once for every student: without sounds, in kiosk mode, or with the sun carried with two clicks.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>The red hand points at 8 and the sun waits to be turned clockwise</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>The first release. Play with the mouse, a finger or the keyboard, with a screen reader too. Starting the game again brings the open game&apos;s window to the front.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>Clock game</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>Turn the clock hand a quarter turn and learn to tell time</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>clock;time;hours;hand;quarter;clockwise;counterclockwise;children;school;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro: %1=&quot;%2&quot; is not a valid value; the game plays without it</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro: with %1 the window does not fit on the screen; the game plays at the size that fits</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro: -qwindowgeometry &quot;%1&quot; does not fit on the screen; the game plays at &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 cannot be read; the defaults are used</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: %1 cannot be written; the choice holds until the game ends</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>not all of it is INI; only what could be read is used</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 should be true or false; the default is used</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 is not a regular file; the defaults are used</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 is larger than %2 KB; the defaults are used</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: neither XDG_CONFIG_HOME nor HOME names a folder; the choice holds until the game ends</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 should be off, one or two; the default is used</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 should be a number of seconds from %2 to %3</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1; the default is used</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1; %2 is used</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>Voice (not available in this language)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>Carry the sun with two clicks</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>cannot be saved: holds until you quit</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>Switches</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>No switch</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>One switch: the highlight moves on by itself</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>Two switches: the first moves on, the second chooses</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>Time on each choice</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1: no sounds (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1: no voice (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1: no speech service (%2); the voice is silent</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>on the %1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>on the %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>The sun is %1. Turn it a quarter turn clockwise.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>The sun is %1. Turn it a quarter turn counterclockwise.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>Right! Score %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>Wrong. Score %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>The sun is back %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1: the session bus did not answer; this start is a game of its own</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1: the game already running did not answer; this start is a game of its own</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1: unknown language &apos;%2&apos;; playing in English</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 not set)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>at %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>an X11 server %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>a Wayland compositor %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>the &quot;%1&quot; display</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1: cannot open a display (tried %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>, then </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1: cannot start the graphical interface (no support for &quot;%2&quot; is installed)</translation>
    </message>
</context>
</TS>
