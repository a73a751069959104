<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>Quadrante dell&apos;orologio</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>Senso antiorario</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>Senso orario</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>Giusto: faccina contenta</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>Sbagliato: faccina triste</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>Tentativi: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>Scelta: senso antiorario</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>Scelta: senso orario</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt: il server grafico da usare (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt: il display X da aprire.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt: il plugin del tema del desktop da usare.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt: un plugin di input da caricare.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt: la posizione della finestra sullo schermo.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt: accettata, ma il gioco usa sempre il proprio stile.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>Gioca senza suoni.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>Una voce legge le domande e le risposte.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>Mostra queste opzioni ed esce.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>Lingue: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>Argomento inatteso &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>&apos;%1 --help&apos; mostra le opzioni.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>schermo</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>sessione</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>codice</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch vuole one, two o off, non &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - di Quartigiro contributors</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>RUOTA LA LANCETTA  DI ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° in </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>SENSO
ORARIO</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>SENSO
ANTIORARIO</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>GIOCA</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>TENTATIVI</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>PUNTEGGIO</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>AGGIORNA</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>Modalità chiosco: il gioco occupa tutto lo schermo.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>Apre il sito nel browser.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>Apri il sito</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>Ruota la lancetta di un quarto di giro</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>Gioco dell&apos;orologio</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</translation>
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
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca un valore dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 non si può leggere; valgono le scelte predefinite</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>non è tutto in formato INI; vale solo ciò che si è potuto leggere</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 deve valere true o false; vale la scelta predefinita</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 deve valere off, one o two; vale la scelta predefinita</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 deve essere un numero di secondi da %2 a %3</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1; vale la scelta predefinita</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1; vale %2</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>Voce (non disponibile in questa lingua)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>Porta il sole con due clic</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>non si può salvare: vale fino all&apos;uscita</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>Nessun sensore</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>Un sensore: la scelta evidenziata avanza da sola</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>Due sensori: il primo fa avanzare, il secondo sceglie</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>Tempo per ogni scelta</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1: niente suoni (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1: niente voce (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1: nessun servizio di sintesi vocale (%2); la voce tace</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>sull&apos;%1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>sul %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>Il sole è %1. Giralo di un quarto di giro in senso orario.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>Giusto! Punteggio %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>Sbagliato. Punteggio %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>Il sole è tornato %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1: il bus di sessione non ha risposto; questa è una partita a sé</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1: il gioco già avviato non ha risposto; questa è una partita a sé</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 non impostato)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>su %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>un server X11 %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>un compositor Wayland %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>lo schermo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1: nessuno schermo disponibile (provati: %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>, poi </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</translation>
    </message>
</context>
</TS>
