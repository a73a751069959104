<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>Zifferblatt</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>Pfeiltasten links und rechts: Bring die Sonne von Zahl zu Zahl. Enter oder Leertaste: Leg die Sonne auf der Zahl ab. Esc: Bring die Sonne an ihren Platz zurück.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>Linksherum</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>Rechtsherum</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>Richtig: fröhliches Gesicht</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>Falsch: trauriges Gesicht</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>Versuche: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>Auswahl: linksherum</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>Auswahl: rechtsherum</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt: der zu verwendende Displayserver (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt: das zu öffnende X-Display.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt: das zu verwendende Plugin für das Desktop-Design.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt: ein zu ladendes Eingabe-Plugin.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt: die Position des Fensters auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt: die wiederherzustellende Sitzung (von einer Sitzungsverwaltung übergeben).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt: wird angenommen, doch das Spiel behält immer seinen eigenen Stil.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt: wird angenommen, doch das Spielfenster wird nie gespiegelt.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>Ein Uhrenspiel für kleine Kinder: den Zeiger um eine Vierteldrehung drehen.
Die Optionen unten gelten nur für diesen Start; die gespeicherten Einstellungen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>Den ganzen Bildschirm füllen und das Kind im Spiel halten; Strg+Alt+Q beendet es.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>Ohne Töne spielen.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>Eine Stimme liest die Fragen und die Antworten vor.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>Die Sonne mit zwei Klicks bewegen: Der erste nimmt sie auf, der nächste legt sie ab.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>Diese Optionen anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>Sprachen: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>„%1 --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>In dieser Sprache spielen, nur bei diesem Start (%1; help zeigt sie alle).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>Mit Tastern spielen: one, die Markierung rückt von selbst weiter und der Taster wählt; two, der erste Taster rückt sie weiter und der zweite wählt; off, ohne Taster.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch erwartet one, two oder off, nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - von den Mitwirkenden an Quartigiro</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>DREH DEN ZEIGER UM ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>RECHTS-
HERUM</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>LINKS-
HERUM</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>START</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>VERSUCHE</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>NEUSTART</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>Klick auf den Knopf START. Ein roter Zeiger erscheint, an seinem Ende ist eine Sonne. Oben rechts siehst du, was du tun sollst: Dreh den Zeiger immer um eine Vierteldrehung weiter, manchmal rechtsherum, manchmal linksherum. Klick auf die Sonne, halte die linke Maustaste gedrückt und zieh die Sonne auf die richtige Zahl. Ein grüner Zeiger folgt der Sonne, der rote Zeiger bleibt stehen. Wenn du glaubst, dass du auf der richtigen Zahl bist, lass die Maustaste los. Wenn es stimmt, bekommst du einen Punkt. Wenn es falsch ist, verlierst du einen Punkt. Für einen neuen Versuch drück wieder START. Für ein neues Spiel drück NEUSTART. Zum Aufhören drück ENDE.</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>Kioskmodus: Das Spiel füllt den ganzen Bildschirm.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>Öffnet die Website im Browser.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>Website öffnen</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>Dreh den Zeiger eine Vierteldrehung weiter</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro ist ein Spiel für Kinder von fünf bis sieben Jahren, die die Uhr lesen lernen. Ein roter Zeiger zeigt auf eine Zahl mit einer Sonne: Zieh die Sonne eine Vierteldrehung weiter, im Uhrzeigersinn oder gegen den Uhrzeigersinn, wie es das Bild sagt.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>Für eine richtige Antwort gibt es einen Punkt und ein fröhliches Gesicht, für eine falsche einen Punkt weniger. Gespielt wird mit der Maus, mit einem Finger auf dem Bildschirm oder mit der Tastatur, und ein Bildschirmleser spricht jede Frage und jede Antwort.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>Das Spiel verlangt weder Lesen noch Schreiben, sammelt keine Daten und nutzt kein Netzwerk. Eine Schule richtet es einmal für alle ein: ohne Töne, im Kioskmodus oder mit der Sonne, die mit zwei Klicks getragen wird.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>Der rote Zeiger zeigt auf die 8, und die Sonne wartet darauf, im Uhrzeigersinn gedreht zu werden</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>Die erste Version. Gespielt wird mit der Maus, einem Finger oder der Tastatur, auch mit einem Bildschirmleser. Ein zweiter Start holt das Fenster des schon offenen Spiels nach vorn.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>Uhrenspiel</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>Dreh den Zeiger eine Vierteldrehung weiter und lerne die Uhr lesen</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>Uhr;Uhrzeit;Zeiger;Viertel;Uhrzeigersinn;gegen den Uhrzeigersinn;Kinder;Schule;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro: %1=&quot;%2&quot; ist kein gültiger Wert; das Spiel läuft ohne ihn</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro: mit %1 passt das Fenster nicht auf den Bildschirm; das Spiel läuft in der Größe, die passt</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro: -qwindowgeometry &quot;%1&quot; passt nicht auf den Bildschirm; das Spiel läuft in &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 kann nicht gelesen werden; es gelten die Voreinstellungen</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: %1 kann nicht geschrieben werden; die Wahl gilt, bis das Spiel endet</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>nicht alles davon ist INI; es gilt nur, was gelesen werden konnte</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 muss true oder false sein; es gilt die Voreinstellung</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 ist keine gewöhnliche Datei; es gelten die Voreinstellungen</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 ist größer als %2 KB; es gelten die Voreinstellungen</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: weder XDG_CONFIG_HOME noch HOME nennt einen Ordner; die Wahl gilt, bis das Spiel endet</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 muss off, one oder two sein; es gilt die Voreinstellung</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 muss eine Zahl von Sekunden von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1; es gilt die Voreinstellung</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1; es gilt %2</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>Stimme (in dieser Sprache nicht verfügbar)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>Sonne mit zwei Klicks bewegen</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>kann nicht gespeichert werden: gilt bis zum Beenden</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>Kein Taster</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>Ein Taster: Die Markierung rückt von selbst weiter</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>Zwei Taster: Der erste rückt weiter, der zweite wählt</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>Zeit für jede Auswahl</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1: keine Töne (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1: keine Stimme (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1: kein Sprachdienst (%2); die Stimme schweigt</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>auf der %1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>auf der %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>Die Sonne ist %1. Dreh sie um eine Vierteldrehung rechtsherum.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>Die Sonne ist %1. Dreh sie um eine Vierteldrehung linksherum.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>Richtig! Punkte: %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>Falsch. Punkte: %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>Die Sonne ist wieder %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1: Der Sitzungsbus hat nicht geantwortet; dieser Start ist ein eigenes Spiel</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1: Das bereits laufende Spiel hat nicht geantwortet; dieser Start ist ein eigenes Spiel</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1: unbekannte Sprache &apos;%2&apos;; es wird auf Deutsch gespielt</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 nicht gesetzt)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>an %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>einen X11-Server %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>einen Wayland-Compositor %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>die Anzeige &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1: kein Bildschirm verfügbar (versucht: %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>, dann </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1: die grafische Oberfläche kann nicht starten (keine Unterstützung für &quot;%2&quot; installiert)</translation>
    </message>
</context>
</TS>
